// The cursor over the finished frame. With TIPS its texture is a brush's array of tips.

#pragma keywords TIPS
#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off
#include "Transform.glsl"

VARYING vec2 uv;

// The tip, inverting what is behind it, in a ring that is as large as a print can be.
#pragma pass
#pragma blend OneMinusDstColor OneMinusSrcColor Zero One
#pragma vertex
void main() {
    gl_Position = ObjectToClip(inPosition);
    uv = inUv;
}
#pragma fragment
uniform float _Thickness;
uniform float _Cutoff;
#ifdef TIPS
uniform sampler2DArray _MainTex;
float Tip() { return texture(_MainTex, vec3(uv, 0.0)).r; }
#else
uniform sampler2D _MainTex;
float Tip() { return texture(_MainTex, uv).a; }
#endif

void main() {
    float radius = 2.0 * length(uv - 0.5);
    float pixel = fwidth(radius);
    float inner = 1.0 - max(_Thickness, 2.0 * pixel);
    float ring = smoothstep(inner - pixel, inner, radius) * smoothstep(1.0, 1.0 - pixel, radius);
    outColor = vec4(max(ring, 0.8 * smoothstep(_Cutoff, 1.0, Tip())));
}

// The crosshair round a cursor that is too small to see.
#pragma pass
#pragma blend OneMinusDstColor OneMinusSrcColor Zero One
#pragma vertex
void main() {
    gl_Position = ObjectToClip(inPosition);
    uv = inUv;
}
#pragma fragment
uniform sampler2D _CrossHairTex;

void main() {
    outColor = vec4(texture(_CrossHairTex, uv).a);
}

// A plain picture.
#pragma pass
#pragma blend SrcAlpha OneMinusSrcAlpha Zero One
#pragma vertex
void main() {
    gl_Position = ObjectToClip(inPosition);
    uv = inUv;
}
#pragma fragment
uniform sampler2D _MainTex;

void main() {
    outColor = texture(_MainTex, uv);
}
