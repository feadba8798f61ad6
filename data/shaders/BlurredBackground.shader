// The picture of the town behind a full screen.

#pragma depthtest Always
#pragma depthwrite Off
uniform sampler2D _MainTex;

// Over the whole view.
#pragma pass
#pragma fragment
void main() {
    outColor = vec4(textureLod(_MainTex, uv, 0.0).rgb, 1.0);
}

// One step softer, and a little darker, so that bare linen stands out. Each ring is wider than the last and
// turned against it, which leaves no pattern.
#pragma pass
#pragma fragment
uniform vec4 _MainTexelSize;
uniform float _Step;

const float Taps = 7.0;
const float RadiusPerStep = 0.0028; // In heights of the picture.
const float Dimming = 0.92;

void main() {
    vec2 radius = _Step * RadiusPerStep * vec2(_MainTexelSize.w / _MainTexelSize.z, 1.0);
    vec3 sum = textureLod(_MainTex, uv, 0.0).rgb;
    for (float tap = 0.0; tap < Taps; ++tap) {
        float angle = 6.2831853 * tap / Taps + _Step;
        sum += textureLod(_MainTex, clamp(uv + radius * vec2(cos(angle), sin(angle)), 0.002, 0.998), 0.0).rgb;
    }
    outColor = vec4(sum * Dimming / (Taps + 1.0), 1.0);
}
