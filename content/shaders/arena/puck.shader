// At its true size the puck would be a pixel or two in play, so it grows with distance.
#include "lighting.glsl"

uniform float _Growth;  // = 0.13   (times its size for each metre from the camera)
varying vec3 color;

#pragma vertex
void main() {
    vec3 origin = ModelMatrix()[3].xyz;
    // A long lens brings it close again; the projection's scale is 2.7 at forty degrees.
    float zoom = length(vec3(uViewProjection[0].y, uViewProjection[1].y, uViewProjection[2].y)) / 2.7;
    float scale = clamp(distance(origin, uCameraPosition) * _Growth / zoom, 1.15, 4.0);
    vec3 world = origin + (WorldPosition() - origin) * scale;
    vec3 normal = WorldNormal();
    color = inColor.rgb * WrappedLight(normal, 0.4) + 0.12 * Highlight(normal, world, 12.0);
    gl_Position = ToClip(world);
}

#pragma fragment
void main() {
    outColor = vec4(color, 1.0);
}
