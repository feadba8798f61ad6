// The pool of light that a screen's spotlight throws: a warm glow laid over the controls, whatever stands in
// front, as strong as the alpha of _Color. Added light would not show on paper.

#pragma queue Overlay
#pragma blend SrcAlpha OneMinusSrcAlpha Zero One
#pragma depthtest Always
#pragma depthwrite Off
#pragma cull Off
#pragma property _Color color #FFFFFF
#pragma property _BaseColor color #FFFFFF
#pragma property _BaseMap texture white BASE_MAP
#include "Transform.glsl"

#pragma pass
VARYING vec4 color;
VARYING vec2 uv;

#pragma vertex
uniform vec4 _BaseColor;
uniform vec4 _Color;

void main() {
    color = inColor * _BaseColor * _Color;
    uv = inUv;
    gl_Position = ObjectToClip(inPosition);
}

#pragma fragment
uniform sampler2D _BaseMap;

void main() {
    outColor = color;
#ifdef BASE_MAP
    outColor *= texture(_BaseMap, uv);
#endif
}
