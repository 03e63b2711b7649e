// Screens, and panels that stand in the world. Variants: TEXTURED, FIELD, CLIPPED.

VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef CLIPPED
VARYING vec2 vPosition;
#endif

#ifdef VERTEX

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uToClip;

void main() {
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
    vColor = aColor;
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef CLIPPED
    vPosition = aPosition;
#endif
}

#else

uniform sampler2D uTexture;
uniform vec4 uField;  // The field's value at the edge of the fill, and at the edge of the outline.
uniform vec4 uOutlineColor;
uniform vec4 uClip;
out vec4 oColor;

void main() {
#if defined(FIELD)
    float field = texture(uTexture, vUv).a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.0001);
    vec2 inside = clamp((field - uField.xy) / perPixel + 0.5, 0.0, 1.0);
    float rim = (inside.y - inside.x) * uOutlineColor.a;
    float alpha = inside.x + rim;
    oColor = vec4(mix(vColor.rgb, uOutlineColor.rgb, rim / max(alpha, 0.0001)), alpha * vColor.a);
#elif defined(TEXTURED)
    oColor = vColor * texture(uTexture, vUv);
#else
    oColor = vColor;
#endif
#ifdef CLIPPED
    vec2 within = step(uClip.xy, vPosition) * step(vPosition, uClip.zw);
    oColor.a *= within.x * within.y;
#endif
}

#endif
