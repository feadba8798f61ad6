// The world's surface: vertex colour times tint times an optional texture.
//
// Everything that varies slowly is worked out for each vertex, as the colour in shade and what the sun adds
// to it. That leaves a software rasteriser little more than the shadow look-up for each pixel.

// _Color is not drawn: it is where the game looks up the colour to go back to after changing _BaseColor.
#pragma property _Color color #FFFFFF
#pragma property _BaseColor color #FFFFFF
#pragma property _BaseMap texture white BASE_MAP
#pragma property _BaseMapTransform vector 1 1 0 0
#pragma property _EmissionColor color #000000
#pragma property _NightEmission color #000000
#pragma property _Opacity float 1
#pragma property _Sway float 0
#include "SeeThrough.glsl"
#include "Lighting.glsl"

// For meshes whose triangles are all small beside a lamp's range: the same light at a fraction of the cost.
#pragma keywords VERTEX_LAMPS
#if defined(LAMPS) && !defined(VERTEX_LAMPS)
#define PIXEL_LAMPS
#endif

#pragma pass
VARYING vec4 inShade;
VARYING vec3 fromSun;
#ifdef SHADOWS
VARYING vec3 shadowCoordinate;
#endif
#ifdef BASE_MAP
VARYING vec2 uv;
VARYING vec3 addedLight;
#endif
#ifdef PIXEL_LAMPS
VARYING vec3 lampAlbedo;
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
#endif

#pragma vertex
uniform vec4 _BaseColor;
uniform vec4 _BaseMapTransform; // Scale in xy, offset in zw.
uniform vec3 _EmissionColor;
uniform vec3 _NightEmission; // Added as the lamps come on.
uniform float _Opacity;
uniform float _Sway; // How far the breeze moves a vertex, for each unit of its height.
uniform float _ThinLines; // The least width in pixels of a thin tube: 0 where samples smooth the edges.

// A tube narrower than a pixel would break into dashes where no samples smooth it, so it is drawn wider. Its
// radius is in inExtra0.x, and 0 for everything else. A tube of three or four segments is at its narrowest about
// 1.4 radii across, so a radius of 0.7 covers a pixel in every row or column that the tube crosses.
float Widening(vec3 position, float radius) {
    if (radius <= 0.0 || _ThinLines <= 0.0)
        return 0.0;
    float pixel = 2.0 * WorldToClip(position).w * _TargetSize.w / _ProjectionMatrix[1][1];
    return max(0.7 * _ThinLines * pixel - radius, 0.0);
}

void main() {
    vec3 position = ObjectToWorld(inPosition);
    vec3 normal = ObjectToWorldNormal(inNormal);
#ifdef SHADOWS
    shadowCoordinate = ShadowCoordinate(position, normal);
#endif
    position += normal * Widening(position, inExtra0.x);
    position.xz += sin(Turning(vec2(0.175, 0.127)) + position.zx * 0.6 + position.y) * _Sway * inPosition.y;
    gl_Position = WorldToClip(position);

    float haze = HazeAt(position);
    vec4 color = inColor * _BaseColor;
    vec3 albedo = color.rgb * (1.0 - haze);
    vec3 added = mix(_EmissionColor + _NightEmission * _LampGlow, _HazeColor, haze);

    inShade = vec4(albedo * AmbientLight(normal), color.a * _Opacity);
#ifdef VERTEX_LAMPS
    inShade.rgb += albedo * LampLight(position, normal);
#endif
    fromSun = albedo * SunLight(normal);
#ifdef BASE_MAP
    uv = inUv * _BaseMapTransform.xy + _BaseMapTransform.zw;
    addedLight = added;
#else
    inShade.rgb += added;
#endif
#ifdef PIXEL_LAMPS
    lampAlbedo = albedo;
    worldPosition = position;
    worldNormal = normal;
#endif
}

#pragma fragment
uniform sampler2D _BaseMap;
#ifdef CUTOUT
uniform float _Cutoff;
#endif

void main() {
    DiscardSeenThrough();
    vec4 color = inShade;
#ifdef SHADOWS
    color.rgb += fromSun * SunVisibility(shadowCoordinate);
#else
    color.rgb += fromSun;
#endif
#ifdef PIXEL_LAMPS
    color.rgb += lampAlbedo * LampLight(worldPosition, worldNormal);
#endif
#ifdef BASE_MAP
    color = color * texture(_BaseMap, uv) + vec4(addedLight, 0.0);
#endif
#ifdef CUTOUT
    if (color.a < _Cutoff)
        discard;
#endif
    outColor = color;
}
