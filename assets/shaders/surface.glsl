// Meshes. On a software rasteriser every value handed to the fragments costs, so light is worked out per vertex and
// each variant hands on only what it needs.
//
// Variants: TEXTURED, PAINT, UNLIT, CUTOUT, ALPHA, ADDITIVE, GLOSSY, SHADOWED, LAMPS (their number).

#if defined(SHADOWED) || defined(LAMPS) || (defined(PAINT) && defined(TEXTURED))
#define LIGHT_PER_FRAGMENT
VARYING vec3 vLight;
#endif
#if defined(GLOSSY) || defined(LAMPS)
#define NEEDS_NORMAL
VARYING vec3 vNormal;
VARYING vec3 vFromEye;
#endif
#ifdef SHADOWED
VARYING vec4 vShadow;  // The place in the shadow map, and how squarely the sun falls.
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
VARYING vec4 vColor;
VARYING float vFog;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aEmission;  // w: 1 where fog applies.

uniform vec4 uTiling;

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local), 1.0);
    gl_Position = uViewProjection * world;
    vFog = dot(uFogPlane, world) * aEmission.w;

#ifdef PAINT
    vColor = vec4(aColor.rgb * mix(vec3(1.0), aTint.rgb, aColor.a), aColor.a);
#else
    vColor = aColor * aTint;
#endif
#ifdef TEXTURED
    vUv = aUv * uTiling.xy + uTiling.zw;
#endif

#ifdef UNLIT
    vec3 light = vec3(1.0);
#else
    // Dividing by the squared scales turns the matrix into its inverse transpose.
    vec3 unscaled = aNormal / (aRowX.xyz * aRowX.xyz + aRowY.xyz * aRowY.xyz + aRowZ.xyz * aRowZ.xyz);
    vec3 normal = normalize(vec3(dot(aRowX.xyz, unscaled), dot(aRowY.xyz, unscaled), dot(aRowZ.xyz, unscaled)));
    float facing = dot(normal, uSunDirection.xyz);
    vec3 light = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.08 * facing) + aEmission.rgb;
#ifdef SHADOWED
    // Looking the shadow up a little off the surface keeps it from shading itself.
    vec4 lifted = vec4(world.xyz + normal * (uSunDirection.w * 1.6), 1.0);
    vShadow = vec4((uWorldToShadow * lifted).xyz, max(facing, 0.0));
#else
    light += uSunColor.rgb * max(facing, 0.0);
#endif
#ifdef NEEDS_NORMAL
    vNormal = normal;
    vFromEye = world.xyz - uEye.xyz;
#endif
#endif

#ifdef LIGHT_PER_FRAGMENT
    vLight = light;
#else
    vColor.rgb *= light;
#endif
}

#else

uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uSmoothness;
out vec4 oColor;

#ifdef SHADOWED
float Sunlit() {
    vec2 offCentre = abs(vShadow.xy - 0.5);
    float beyondReach = clamp(max(offCentre.x, offCentre.y) * 12.0 - 5.0, 0.0, 1.0);
    return max(texture(uShadowMap, vShadow.xyz), beyondReach);
}
#endif

#ifdef LAMPS
// Three to a lamp: position from the eye and 1 / range squared; colour; beam axis and offset, both scaled so that the
// beam's strength is a clamped dot product.
uniform vec4 uLamps[LAMPS * 3];

vec3 LampLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 toLamp = uLamps[i].xyz - vFromEye;
        float squared = dot(toLamp, toLamp);
        toLamp *= inversesqrt(squared);
        float reach = max(1.0 - squared * uLamps[i].w, 0.0);
        float beam = clamp(uLamps[i + 2].w - dot(toLamp, uLamps[i + 2].xyz), 0.0, 1.0);
        sum += uLamps[i + 1].rgb * (reach * reach * beam * clamp(dot(normal, toLamp) * 0.7 + 0.3, 0.0, 1.0));
    }
    return sum;
}
#endif

#ifdef GLOSSY
// A clear coat that mirrors a sky with a sharp horizon: it is the bends in that line which show a dent.
vec4 Coat(vec4 color, vec3 normal, float smoothness, float sunlit) {
    vec3 ray = normalize(vFromEye);
    vec3 mirrored = reflect(ray, normal);
    vec3 sky = mix(uHorizon.rgb, uZenith.rgb, clamp(mirrored.y * 1.3, 0.0, 0.8));
    vec3 seen = mix(uGround.rgb * (0.2 - mirrored.y), sky, clamp(mirrored.y * 14.0 + 0.5, 0.0, 1.0));
    // Broad bands stand in for clouds and buildings, and slide over the panels as they turn.
    float band = abs(fract(dot(mirrored, vec3(0.9, 1.5, 0.55))) - 0.5);
    seen += uHorizon.rgb * (clamp(band * 9.0 - 2.4, 0.0, 1.0) * 0.45);
    float grazing = 1.0 - abs(dot(ray, normal));
    grazing *= grazing;
    float share = smoothness * (0.15 + 0.42 * grazing * grazing);

    float glint = clamp(dot(mirrored, uSunDirection.xyz) * 5.0 - 4.0, 0.0, 1.0);
    glint *= glint;
    float core = glint * glint;
    core *= core;
    glint = (glint * 0.2 + core * core * 1.2) * smoothness * sunlit;
    return vec4(mix(color.rgb, seen, share) + uSunColor.rgb * glint, color.a + share + glint);
}
#endif

void main() {
    vec4 color = vColor;
    float smoothness = uSmoothness;
#ifdef PAINT
    smoothness *= vColor.a;
#endif

#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#ifdef PAINT
    color.rgb = mix(color.rgb, texel.rgb, texel.a * vColor.a);
#else
    color *= texel;
#endif
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif

#ifdef NEEDS_NORMAL
    vec3 normal = normalize(vNormal);
#endif
    float sunlit = 1.0;
#ifdef LIGHT_PER_FRAGMENT
    vec3 light = vLight;
#ifdef SHADOWED
    sunlit = Sunlit();
    light += uSunColor.rgb * (vShadow.w * sunlit);
#endif
#ifdef LAMPS
    light += LampLight(normal);
#endif
    color.rgb *= light;
#endif
#ifdef GLOSSY
    color = Coat(color, normal, smoothness, sunlit);
#endif

    float fog = clamp(vFog, 0.0, 1.0);
#if defined(ADDITIVE)
    oColor = vec4(color.rgb, color.a * (1.0 - fog));
#elif defined(ALPHA)
    oColor = vec4(mix(color.rgb, uFogColor.rgb, fog), color.a);
#else
    oColor = vec4(mix(color.rgb, uFogColor.rgb, fog), 1.0);
#endif
}

#endif
