// The dome of the sky, drawn at the far plane after everything opaque. Variants: CLOUDS, STARS.

VARYING vec3 vColor;
VARYING vec2 vSunDisc;  // The sun's rim is the unit circle.
#ifdef CLOUDS
VARYING vec3 vCloud;  // The place in the cloud layer, and how far the haze lets it through.
#endif
#ifdef STARS
VARYING vec2 vStars;
#endif

uniform vec4 uSky;  // Cosine and sine of the rotation, cloud cover, brightness of the stars.

#ifdef VERTEX

layout(location = 0) in vec3 aDirection;

uniform mat4 uDirectionToClip;

void main() {
    gl_Position = (uDirectionToClip * vec4(aDirection, 1.0)).xyww;

    float height = max(aDirection.y, 0.0);
    float clear = smoothstep(0.0, 0.1, height);
    float towardSun = max(dot(aDirection, uSunDirection.xyz), 0.0);
    vec3 air = mix(uZenith.rgb, uHorizon.rgb, exp(-height * 3.4)) + uSunColor.rgb * (pow(towardSun, 14.0) * 0.45);
    vColor = mix(uFogColor.rgb, air, clear);

    vec3 across = normalize(cross(vec3(0.0, 1.0, 0.001), uSunDirection.xyz));
    vec3 along = cross(uSunDirection.xyz, across);
    vSunDisc = vec2(dot(aDirection, across), dot(aDirection, along)) * 26.0;

    vec2 turned = mat2(uSky.x, uSky.y, -uSky.y, uSky.x) * aDirection.xz;
#ifdef CLOUDS
    vCloud = vec3(turned * (0.21 / (height + 0.16)), smoothstep(0.02, 0.16, height));
#endif
#ifdef STARS
    vStars = turned * (130.0 / (1.0 + height));
#endif
}

#else

uniform sampler2D uTexture;  // Red: a cloud's density. Green: how bright it is there.
uniform vec4 uCloudColor;
out vec4 oColor;

void main() {
    vec3 color = vColor;
#ifdef STARS
    vec2 cell = floor(vStars);
    vec3 chance = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    vec2 off = vStars - cell - 0.25 - chance.xy * 0.5;
    color += max(1.0 - dot(off, off) * 22.0, 0.0) * max(chance.z * 22.0 - 21.0, 0.0) * uSky.w;
#endif
    color += (uSunColor.rgb + 0.4) * clamp(4.0 - 4.0 * dot(vSunDisc, vSunDisc), 0.0, 1.0);
#ifdef CLOUDS
    vec2 cloud = texture(uTexture, vCloud.xy).rg;
    float cover = clamp((cloud.r - 1.0 + uSky.z) * 14.0, 0.0, 0.94) * vCloud.z;
    color = mix(color, mix(mix(vColor, uCloudColor.rgb * 0.8, 0.6), uCloudColor.rgb, cloud.g), cover);
#endif
    oColor = vec4(color, 1.0);
}

#endif
