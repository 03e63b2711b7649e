// What every shader knows of the view. It matches ViewBlock in engine/render/passes/world_painter.cpp.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uWorldToShadow;
    vec4 uEye;
    vec4 uFogPlane;  // Fog is dot(uFogPlane, position), before clamping: being linear, it is exact when interpolated.
    vec4 uFogColor;
    vec4 uSunDirection;  // w: the width of a shadow texel in metres.
    vec4 uSunColor;
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uZenith;
    vec4 uHorizon;
    vec4 uGround;
};
