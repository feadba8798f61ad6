// A canvas as it is seen: paint over woven linen, with the relief and the sheen of the paint.
//
// Relief and sheen come from a lamp that stands to the upper left of whoever looks, so that they read from
// every side and at every hour. A level surface is exactly as bright as its colour says.

#pragma property _PaintRGBA texture clear
#pragma property _PaintFW texture clear
#pragma property _Linen color #F7F1E5
// A wallpaper has a pattern for its ground, and shows the paint over it only with the keyword.
#pragma property _Pattern texture white HAS_PATTERN
// Below 1 where it fades with what it hangs on, as by a camera's lens.
#pragma property _Opacity float 1
#pragma keywords _RENDERPAINTMAPS
// A painting on a wall or a stall's table is thinned with what it hangs on, leaving out the same pixels.
#include "SeeThrough.glsl"
#include "Lighting.glsl"

#pragma pass
VARYING vec2 uv;
VARYING vec2 threads; // The place on the cloth, counted in threads.
VARYING vec3 toLamp;  // These two in the surface's own axes, with z out of it.
VARYING vec3 toEye;
VARYING vec3 inShade;
VARYING vec3 fromSun;
VARYING vec4 haze;
#ifdef SHADOWS
VARYING vec3 shadowCoordinate;
#endif

#pragma vertex
// Set it to 1 on the renderer to leave the world's light out, as where the player picks and mixes colours.
uniform float _TrueColor;

const float ThreadsPerUnit = 170.0;

// Paintings follow the world's light only so far, and so stay the most vivid things in it.
const float WorldLightShare = 0.55;

void main() {
    vec3 position = ObjectToWorld(inPosition);
    vec3 normal = ObjectToWorldNormal(inNormal);
    gl_Position = WorldToClip(position);
    uv = inUv;
    threads = (inPosition.xy + inPosition.z) * ThreadsPerUnit;

    vec3 across = normalize(mat3(_ModelMatrix) * (cross(inNormal, vec3(0.0, 1.0, 0.0)) + vec3(1e-4, 0.0, 0.0)));
    mat3 intoSurface = transpose(mat3(across, cross(across, normal), normal));
    vec3 lampInView = intoSurface * (vec3(-0.6, 0.8, 0.0) * mat3(_ViewMatrix));
    toLamp = normalize(vec3(lampInView.xy, 1.0));
    toEye = intoSurface * (_CameraPosition - position);

    float world = WorldLightShare * (1.0 - _TrueColor);
    inShade = mix(vec3(1.0), AmbientLight(normal), world);
    fromSun = SunLight(normal) * world;
    haze = vec4(_HazeColor, HazeAt(position) * (1.0 - _TrueColor));
#ifdef SHADOWS
    shadowCoordinate = ShadowCoordinate(position, normal);
#endif
}

#pragma fragment
uniform sampler2D _PaintRGBA;
uniform sampler2D _PaintFW;
uniform sampler2D _Pattern;
uniform vec3 _Linen;
uniform float _Opacity;

const float FullSizeTexels = 1024.0;
const float Relief = 2.6;

// From -1 to 1 for each of two threads.
vec2 Thickness(vec2 thread) {
    vec2 scrambled = fract(thread * vec2(0.1031, 0.1137));
    return fract(scrambled * (scrambled + 33.33) * scrambled * 62.0) * 2.0 - 1.0;
}

// The cloth's height from -1 to 1 in z, and its slope in xy. It fades out before it could shimmer.
vec3 Weave() {
    vec2 thread = floor(threads);
    vec2 across = 2.0 * (threads - thread) - 1.0;
    vec2 crest = 1.0 - across * across;

    // Warp and weft take turns on top, and each thread swells and thins along its length.
    vec2 isOnTop = abs(vec2(0.0, 1.0) - mod(thread.x + thread.y, 2.0));
    vec2 thickness = Thickness(thread);
    thickness *= 0.6 + 0.4 * sin(threads.yx * 0.21 + thickness * 40.0);
    vec2 lift = 0.68 + 0.4 * isOnTop + 0.45 * thickness;

    vec2 spread = fwidth(threads);
    vec3 cloth = vec3(-across * crest * lift, dot(crest, lift) - 1.17);
    return cloth * smoothstep(0.55, 0.2, max(spread.x, spread.y));
}

void main() {
    DiscardSeenThrough();
    vec2 size = vec2(textureSize(_PaintFW, 0));
    vec2 reach = max(1.0 / size, fwidth(uv));
    vec4 paint = texture(_PaintRGBA, uv);
    vec2 body = texture(_PaintFW, uv - 0.5 * reach).rg;
    vec2 beyond = vec2(texture(_PaintFW, uv + vec2(0.5, -0.5) * reach).r,
                       texture(_PaintFW, uv + vec2(-0.5, 0.5) * reach).r);

#ifdef HAS_PATTERN
    vec3 ground = texture(_Pattern, uv).rgb;
#ifndef _RENDERPAINTMAPS
    paint = vec4(0.0);
    body = beyond = vec2(0.0);
#endif
#else
    vec3 ground = _Linen;
#endif

    // Thin paint catches on the tops of the threads, and thick paint buries them.
    vec3 weave = Weave();
    paint *= 1.0 + 0.4 * weave.z * (1.0 - paint.a);
    weave *= 1.0 - 0.8 * smoothstep(0.0, 0.7, body.x);
    vec3 albedo = (paint.rgb + ground * (1.0 - paint.a)) * (1.0 + 0.05 * weave.z);

    vec2 paintSlope = (beyond - body.x) * Relief / max(1.0, reach.y * FullSizeTexels * 0.7);
    vec3 normal = normalize(vec3(-paintSlope - 0.12 * weave.xy, 1.0));
    float modelling = 1.0 + 0.55 * (dot(normal, toLamp) / toLamp.z - 1.0);

    vec3 halfway = normalize(toLamp + normalize(toEye));
    float sheen = 0.22 * body.y * pow(max(dot(normal, halfway), 0.0), 70.0);

#ifdef SHADOWS
    vec3 light = inShade + fromSun * SunVisibility(shadowCoordinate);
#else
    vec3 light = inShade + fromSun;
#endif
    outColor = vec4(mix((albedo * modelling + sheen) * light, haze.rgb, haze.a), _Opacity);
}
