// Copies one map of a canvas's painted face, unlit and unblended, for the measures of a painting.

#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off
#include "Transform.glsl"

// As it is stored.
#pragma pass
VARYING vec2 uv;

#pragma vertex
void main() {
    uv = inUv;
    gl_Position = ObjectToClip(inPosition);
}

#pragma fragment
uniform sampler2D _MainTex;

void main() {
    outColor = textureLod(_MainTex, uv, 0.0);
}

// As the colour that was picked: paint is linear and premultiplied, where a palette is neither.
#pragma pass
VARYING vec2 uv;

#pragma vertex
void main() {
    uv = inUv;
    gl_Position = ObjectToClip(inPosition);
}

#pragma fragment
uniform sampler2D _MainTex;

void main() {
    vec4 paint = textureLod(_MainTex, uv, 0.0);
    vec3 linear = min(paint.rgb / max(paint.a, 1.0 / 255.0), 1.0);
    vec3 curved = 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055;
    outColor = vec4(mix(linear * 12.92, curved, step(0.0031308, linear)), paint.a);
}
