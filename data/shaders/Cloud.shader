// Takes the colour of the light, but neither its direction nor the haze, so that a cloud stays soft and bright.

#pragma property _Opacity float 1
#include "SeeThrough.glsl"
#include "Lighting.glsl"

#pragma pass
VARYING vec3 color;

#pragma vertex
void main() {
    color = inColor.rgb * min(_AmbientColor * 1.1 + _SunColor * 0.7, 1.0);
    gl_Position = ObjectToClip(inPosition);
}

#pragma fragment
uniform float _Opacity;

void main() {
    DiscardSeenThrough();
    outColor = vec4(color, _Opacity);
}
