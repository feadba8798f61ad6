// Vertex colour times tint times an optional texture, untouched by light. A shader that includes SeeThrough.glsl
// before it is thinned where the camera sees through it.

#pragma property _Color color #FFFFFF
#pragma property _BaseColor color #FFFFFF
#pragma property _BaseMap texture white BASE_MAP
#pragma property _Opacity float 1
#include "Transform.glsl"

#pragma pass
VARYING vec4 color;
VARYING vec2 uv;

#pragma vertex
uniform vec4 _BaseColor;
uniform float _Opacity;

void main() {
    color = inColor * _BaseColor * vec4(1.0, 1.0, 1.0, _Opacity);
    uv = inUv;
    gl_Position = ObjectToClip(inPosition);
}

#pragma fragment
uniform sampler2D _BaseMap;

void main() {
#ifdef SEE_THROUGH
    DiscardSeenThrough();
#endif
    outColor = color;
#ifdef BASE_MAP
    outColor *= texture(_BaseMap, uv);
#endif
}
