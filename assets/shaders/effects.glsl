// Particles, trails and blob shadows: shapes that fade toward the unit circle, in premultiplied colour, so that smoke
// and fire go in one draw and need no texture.

VARYING vec3 vShape;  // The place in the circle, and how sharp its edge is.
VARYING vec4 vColor;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aShape;
layout(location = 2) in vec4 aColor;

void main() {
    vec4 world = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vShape = aShape;
    vColor = vec4(mix(aColor.rgb, uFogColor.rgb * aColor.a, clamp(dot(uFogPlane, world), 0.0, 1.0)), aColor.a);
}

#else

out vec4 oColor;

void main() {
    float inside = clamp((1.0 - dot(vShape.xy, vShape.xy)) * vShape.z, 0.0, 1.0);
    oColor = vColor * (inside * inside);
}

#endif
