// For a mesh inside a screen, which a Graphic3D fits to its rectangle.
#pragma property _BaseColor color #FFFFFF
#pragma property _SColor color #FFFFFF
#pragma property _BaseMap texture white BASE_MAP
#pragma property _Opacity float 1
#include "Transform.glsl"

#pragma pass
VARYING vec4 color;
VARYING vec2 uv;

#pragma vertex
uniform vec4 _BaseColor;
uniform vec4 _SColor;
uniform vec4 _Scale;
uniform vec4 _Position;
uniform vec4 _Padding;
uniform vec4 _Bounds;

void main() {
    vec3 position = inPosition * _Scale.xyz;
#ifdef FRAME
    // Each corner keeps its shape, and moves out to the rectangle's.
    vec2 corner = sign(inPosition.xy) * _Bounds.xy;
    position.xy = corner * _Scale.xy + (inPosition.xy - corner) * _Padding.xy;
#endif

#ifdef SPRITE
    color = _SColor * _BaseColor;
#else
    // A fixed light from the top left, so that a screen looks the same by day and by night.
    float light = 0.75 + 0.3 * dot(inNormal, vec3(-0.37, 0.56, -0.74));
    color = inColor * _BaseColor * vec4(vec3(light), 1.0);
#endif

    uv = inUv;
    gl_Position = ObjectToClip(position + _Position.xyz);
}

#pragma fragment
uniform sampler2D _BaseMap;
uniform float _Opacity;

void main() {
    outColor = vec4(color.rgb, color.a * _Opacity);
#ifdef BASE_MAP
    outColor *= texture(_BaseMap, uv);
#endif
}
