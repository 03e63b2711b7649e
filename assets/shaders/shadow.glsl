// Depth alone, as the sun sees it.

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local), 1.0);
    gl_Position = vec4((uWorldToShadow * world).xyz * 2.0 - 1.0, 1.0);
}

#else

void main() {}

#endif
