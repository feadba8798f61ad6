// The brush that drags paint along.

#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off
#include "Transform.glsl"
#include "Paint/Stamp.glsl"
uniform sampler2D _MainTex_RGBA;
uniform sampler2D _MainTex_FW;
VARYING vec2 canvasUv;
VARYING vec4 place;

// Picks up what lies under the previous stamp, which arrives as the view matrix.
#pragma pass
#pragma tag PaintMode Smudge
#pragma targets 2
#pragma vertex
void main() {
    canvasUv = inUv;
    place = IntoStamp(StampFromRows(_ViewMatrix), inPosition, inNormal);
    gl_Position = vec4(place.xyz, 1.0);
}

#pragma fragment
void main() {
    outColor = texture(_MainTex_RGBA, canvasUv);
    outColor1 = texture(_MainTex_FW, canvasUv);
}

// Puts it down under the current stamp.
#pragma pass
#pragma targets 2
uniform mat4 _Projection;

#pragma vertex
void main() {
    canvasUv = inUv;
    place = IntoStamp(StampFromRows(_Projection), inPosition, inNormal);
    gl_Position = UvToClip(inUv);
}

#pragma fragment
uniform sampler2D _BufferTex_RGBA;
uniform sampler2D _BufferTex_FW;
uniform float _Opacity;

void main() {
    vec2 onTip = place.xy * 0.5 + 0.5;
    float tip = texture(_ProjectionPatterns, vec3(onTip, StampFromRows(_Projection).pattern)).r;
    float share = Coverage(place, tip) * _Opacity;

    ivec2 texel = ivec2(gl_FragCoord.xy);
    outColor = mix(texelFetch(_MainTex_RGBA, texel, 0), texture(_BufferTex_RGBA, onTip), share);
    outColor1 = mix(texelFetch(_MainTex_FW, texel, 0), texture(_BufferTex_FW, onTip), share);
}
