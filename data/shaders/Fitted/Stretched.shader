// For a mesh that a UI_ScrollSlider stretches: what lies above its middle moves up by half of _Height, and what
// lies below, down, so that the ends keep their shape. Lit as the other meshes of screens are.
#pragma property _BaseColor color #FFFFFF
#pragma property _Height float 0
#pragma property _Opacity float 1
#include "Transform.glsl"

#pragma pass
VARYING vec4 color;

#pragma vertex
uniform vec4 _BaseColor;
uniform float _Height;

void main() {
    vec3 position = inPosition;
    position.y += sign(inPosition.y) * 0.5 * max(_Height, 0.0);

    float light = 0.75 + 0.3 * dot(inNormal, vec3(-0.37, 0.56, -0.74));
    color = inColor * _BaseColor * vec4(vec3(light), 1.0);
    gl_Position = ObjectToClip(position);
}

#pragma fragment
uniform float _Opacity;

void main() {
    outColor = vec4(color.rgb, color.a * _Opacity);
}
