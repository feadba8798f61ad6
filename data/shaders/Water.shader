// Calm water: its own colour where one looks down into it, the sky's at a slant, and drifting glints. At a slant
// it also shows the reflection probe rendered last, if any: the sky of this hour and what stands against it.

#pragma property _BaseColor color #6FB3C0
#pragma property _RippleScale float 1
#pragma property _Opacity float 1
// Thinned as Lit is where it stands before the view's subject, as a fountain's basin does.
#include "SeeThrough.glsl"
#include "Lighting.glsl"

#pragma pass
VARYING vec3 position;
VARYING vec3 tint;
VARYING vec3 shadowCoordinate;

#pragma vertex
uniform vec3 _BaseColor;

void main() {
    position = ObjectToWorld(inPosition);
    tint = inColor.rgb * _BaseColor;
    shadowCoordinate = ShadowCoordinate(position, vec3(0.0, 1.0, 0.0));
    gl_Position = WorldToClip(position);
}

#pragma fragment
uniform float _RippleScale;
uniform float _Opacity;
uniform sampler2D _ReflectionTex;
uniform mat4 _ReflectionMatrix;
uniform float _ReflectionShown;

// A smooth wave from -1 to 1 with a period of 1, far cheaper than a sine.
vec4 Wave(vec4 phase) {
    vec4 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main() {
    DiscardSeenThrough();
    const vec3 up = vec3(0.0, 1.0, 0.0);
    vec3 toCamera = _CameraPosition - position;
    float range = length(toCamera);

    vec2 point = position.xz * _RippleScale;
    vec4 swell = Wave(point.x * vec4(0.071, -0.113, 0.19, 0.031) + point.y * vec4(0.13, 0.083, 0.047, -0.21) +
                      Turns(vec4(0.05, 0.04, -0.06, 0.03)));
    vec4 ripples = Wave(point.x * vec4(0.11, -0.17, 0.31, -0.05) + point.y * vec4(0.71, 0.53, 0.97, 1.31) +
                        swell * 0.4 + Turns(vec4(0.13, -0.11, 0.17, -0.07)));
    float height = dot(ripples, vec4(0.3, 0.3, 0.2, 0.2));

    // Ripples smaller than a pixel would only flicker.
    float detail = clamp(1.25 - range * _RippleScale / 70.0, 0.0, 1.0);
    float slant = 1.0 - abs(toCamera.y) / range;
    slant *= slant;

    vec3 light = AmbientLight(up) + SunLight(up) * SunVisibility(shadowCoordinate) + LampLight(position, up);
    vec3 color = tint * light * (0.92 + 0.1 * height * detail + 0.04 * swell.x);
    color = mix(color, _HazeColor, slant * slant * slant * 0.3);

    // Straight up seen from the probe is the middle of its picture; the rim stands for the horizon.
    vec3 mirrored = vec3(-toCamera.x, toCamera.y, -toCamera.z) / range;
    mirrored.xz += vec2(swell.x, ripples.y) * 0.03 * detail;
    vec4 seen = _ReflectionMatrix * vec4(mirrored, 0.0);
    vec2 onProbe = clamp(seen.xy / max(seen.w, 0.05) * 0.5 + 0.5, 0.0, 1.0);
    vec4 reflection = texture(_ReflectionTex, onProbe);
    color = mix(color, reflection.rgb * (0.85 + 0.1 * height), slant * _ReflectionShown * 0.45);
    color += light * smoothstep(0.55, 0.7, height) * detail * 0.3;
    outColor = vec4(mix(color, _HazeColor, HazeAt(position) * 0.7), _Opacity);
}
