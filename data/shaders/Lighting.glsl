// The light of the world: one sun, the sky's fill, lamps and haze. Shade() puts them together for a
// fragment; the pieces are there for shaders that do part of the work for each vertex instead.
// The renderer switches the keywords.

#include "Transform.glsl"
#pragma keywords SHADOWS SOFT_SHADOWS LAMPS MANY_LAMPS

uniform vec3 _SunDirection; // Towards the sun.
uniform vec3 _SunColor;
uniform vec3 _AmbientColor;
uniform vec3 _BounceColor; // Sunlight thrown back by the ground.
uniform vec3 _HazeColor;
uniform vec2 _Haze;      // The distance at which it starts, and its density.
uniform float _LampGlow; // 0 by day, 1 when windows and lanterns are lit.

vec3 AmbientLight(vec3 normal) {
    float up = normal.y * 0.5 + 0.5;
    return _AmbientColor * mix(0.55, 1.0, up) + _BounceColor * (1.0 - up);
}

// Rises faster than the cosine, so that ground and roofs stay bright under a low sun.
vec3 SunLight(vec3 normal) {
    float facing = max(dot(normal, _SunDirection), 0.0);
    return _SunColor * facing * (1.6 - 0.6 * facing);
}

// The share of a point's own colour that the haze replaces.
float HazeAt(vec3 position) {
    return 1.0 - exp(-max(distance(position, _CameraPosition) - _Haze.x, 0.0) * _Haze.y);
}

#ifdef LAMPS
// A fixed count lets the loop be unrolled; indexing uniforms at run time is slow on a software rasteriser.
#ifdef MANY_LAMPS
#define LAMP_COUNT 8
#else
#define LAMP_COUNT 4
#endif

// Three vectors a lamp: its position and 1 / range squared; its colour and the offset of its cone's
// falloff; its direction, scaled by the slope of that falloff. Unused lamps are black.
uniform vec4 _Lamps[LAMP_COUNT * 3];

vec3 LampLight(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMP_COUNT * 3; i += 3) {
        vec3 toLamp = _Lamps[i].xyz - position;
        float distanceSquared = max(dot(toLamp, toLamp), 1e-4);
        vec3 direction = toLamp * inversesqrt(distanceSquared);

        float reach = max(1.0 - distanceSquared * _Lamps[i].w, 0.0);
        float cone = clamp(_Lamps[i + 1].w - dot(direction, _Lamps[i + 2].xyz), 0.0, 1.0);
        float facing = max(dot(normal, direction) * 0.8 + 0.2, 0.0);
        light += _Lamps[i + 1].rgb * (reach * reach * reach * cone * cone * facing);
    }
    return light;
}
#else
vec3 LampLight(vec3 position, vec3 normal) {
    return vec3(0.0);
}
#endif

uniform mat4 _ShadowMatrix;
uniform vec2 _ShadowTexel; // The size of a texel in UV and in world units.
uniform vec4 _ShadowFade;  // Where the shadows end: the centre of their square in UV, its half width and 1 / fade.

// The point is lifted off its surface, or the surface would shade itself in stripes.
vec3 ShadowCoordinate(vec3 position, vec3 normal) {
    vec3 lifted = position + (normal * 1.8 + _SunDirection * 1.2) * _ShadowTexel.y;
    return (_ShadowMatrix * vec4(lifted, 1.0)).xyz;
}

#ifdef FRAGMENT

#ifdef SHADOWS
uniform sampler2DShadow _ShadowMap;

float SunVisibility(vec3 coordinate) {
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.35, 0.0) * _ShadowTexel.x;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(_ShadowMap, coordinate + a) + texture(_ShadowMap, coordinate - a) +
                        texture(_ShadowMap, coordinate + b) + texture(_ShadowMap, coordinate - b));
#else
    float lit = texture(_ShadowMap, coordinate);
#endif
    vec2 fromCentre = abs(coordinate.xy - _ShadowFade.xy);
    float beyondMap = clamp((max(fromCentre.x, fromCentre.y) - _ShadowFade.z) * _ShadowFade.w, 0.0, 1.0);
    return max(lit, beyondMap);
}
#else
float SunVisibility(vec3 coordinate) {
    return 1.0;
}
#endif

// The normal is of unit length and, like the position, in world space. Gloss runs from 0 to 1.
vec3 Shade(vec3 albedo, vec3 normal, vec3 position, float gloss) {
    float sun = SunVisibility(ShadowCoordinate(position, normal));
    vec3 light = AmbientLight(normal) + SunLight(normal) * sun + LampLight(position, normal);

    vec3 halfway = normalize(_SunDirection + normalize(_CameraPosition - position));
    float highlight = pow(max(dot(normal, halfway), 0.0), 12.0 + 100.0 * gloss) * gloss * sun;
    return mix(albedo * light + _SunColor * highlight, _HazeColor, HazeAt(position));
}

#endif
