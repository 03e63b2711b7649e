// Softens jagged edges. The slope of brightness across a pixel's block of four says where an edge runs, and the pixel
// is blurred along it: four reads of the picture in all, which a software rasteriser can afford.

VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D uTexture;
uniform vec4 uTexel;
out vec4 oColor;

void main() {
    vec3 centre = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0).rgb;
    // Reading half a pixel outward from the block's middle widens it to four by four.
    vec2 outward = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    vec3 blurred = texture(uTexture, vUv + outward * uTexel.xy).rgb;
    float brightness = dot(blurred, vec3(0.3, 0.55, 0.15));
    vec2 slope = vec2(dFdx(brightness), dFdy(brightness));
    float steepness = length(slope);

    vec2 along = vec2(-slope.y, slope.x) / max(steepness, 0.0001);
    vec2 step = (along * 0.9 + along.yx * vec2(0.3, -0.3)) * uTexel.xy;
    vec3 smoothed = (texture(uTexture, vUv + step).rgb + texture(uTexture, vUv - step).rgb + centre) / 3.0;
    oColor = vec4(mix(centre, smoothed, clamp(steepness * 24.0 - 0.5, 0.0, 1.0)), 1.0);
}

#endif
