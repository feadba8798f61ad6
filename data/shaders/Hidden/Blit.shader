// The engine's own blits.

uniform sampler2D _MainTex;

// Between textures of one size.
#pragma pass
#pragma fragment
void main() {
    outColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
}

// Enlarging, or shrinking by up to a half.
#pragma pass
#pragma fragment
void main() {
    outColor = textureLod(_MainTex, uv, 0.0);
}

// Shrinking further: the average of a grid of taps over the texels that a pixel covers.
#pragma pass
#pragma fragment
uniform vec2 _Taps;
uniform vec4 _TargetSize;

void main() {
    vec4 sum = vec4(0.0);
    for (float y = 0.5; y < _Taps.y; ++y) {
        for (float x = 0.5; x < _Taps.x; ++x)
            sum += textureLod(_MainTex, uv + (vec2(x, y) / _Taps - 0.5) * _TargetSize.zw, 0.0);
    }
    outColor = sum / (_Taps.x * _Taps.y);
}

// Onto the window, which does not encode to sRGB by itself.
#pragma pass
#pragma fragment
void main() {
    vec3 linear = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
    vec3 curved = 1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055;
    outColor = vec4(mix(linear * 12.92, curved, step(0.0031308, linear)), 1.0);
}
