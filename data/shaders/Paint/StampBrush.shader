// The brush that lays down paint. Every map holds linear values premultiplied by their cover:
// RGBA is (r, g, b, 1) times the cover, and FW is (fill, wetness, 1, 1) times the cover.
// A pass draws into a colour map and its FW map at once.

#pragma keywords BLEND_MULTIPLY
#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off
#include "Paint/Stamp.glsl"

uniform float _Opacity;

// The stroke over the base, as the commit and the live view show it.
vec4 Over(vec4 stroke, vec4 base) {
    stroke *= _Opacity;
#ifdef BLEND_MULTIPLY
    // A glaze tints the paint under it, and shows as itself where there is none.
    stroke.rgb *= base.rgb + (1.0 - base.a);
#endif
    return stroke + base * (1.0 - stroke.a);
}

// One stamp, into the stroke maps.
#pragma pass
#pragma tag PaintMode Stamp
#pragma targets 2
#pragma blend One OneMinusSrcAlpha
#pragma clipdistances 4
uniform mat4 _Projection;
uniform mat4 _ProjectionPatternColor;
VARYING vec4 place;

#pragma vertex
void main() {
    place = IntoStamp(StampFromRows(_Projection), inPosition, inNormal);
    gl_Position = UvToClip(inUv);

    // Unclipped, every stamp would be shaded over the whole canvas.
#ifdef HAS_CLIP_DISTANCES
    gl_ClipDistance[0] = 1.0 + place.x;
    gl_ClipDistance[1] = 1.0 - place.x;
    gl_ClipDistance[2] = 1.0 + place.y;
    gl_ClipDistance[3] = 1.0 - place.y;
#else
    gl_Position.z = place.x;
#endif
}

#pragma fragment
void main() {
    float pattern = StampFromRows(_Projection).pattern;
    float tip = texture(_ProjectionPatterns, vec3(place.xy * 0.5 + 0.5, pattern)).r;
    float cover = Coverage(place, tip);

    // The paint stands highest where the tip is fullest, which is what leaves bristle marks in it.
    mat4 paint = transpose(_ProjectionPatternColor);
    outColor = paint[0] * cover;
    outColor1 = vec4(paint[1].x * tip, paint[1].y, paint[0].aa) * cover;
}

// The stroke over the base. It serves the live view and the commit alike, so nothing changes on release.
#pragma pass
#pragma targets 2
#pragma fragment
uniform sampler2D _MainTex;
uniform sampler2D _MainTex_FW;
uniform sampler2D _MainTex2;
uniform sampler2D _MainTex2_FW;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    outColor = Over(texelFetch(_MainTex, texel, 0), texelFetch(_MainTex2, texel, 0));
    outColor1 = Over(texelFetch(_MainTex_FW, texel, 0), texelFetch(_MainTex2_FW, texel, 0));
}

// The shell: which texels belong to the canvas's surface.
#pragma pass
#pragma vertex
void main() {
    gl_Position = UvToClip(inUv);
}

#pragma fragment
void main() {
    outColor = vec4(1.0);
}

// Closes seams, by extending the stroke two texels beyond the shell. It reads only texels of the shell,
// which it leaves as they are, so running it once or many times comes to the same.
#pragma pass
#pragma targets 2
#pragma fragment
uniform sampler2D _MainTex;
uniform sampler2D _MainTex_FW;
uniform sampler2D _Shell;

const int ReachCount = 13;
const ivec2 NearestFirst[ReachCount] = ivec2[](
    ivec2(0, 0),
    ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1),
    ivec2(1, 1), ivec2(-1, 1), ivec2(1, -1), ivec2(-1, -1),
    ivec2(2, 0), ivec2(-2, 0), ivec2(0, 2), ivec2(0, -2));

void main() {
    ivec2 lastTexel = textureSize(_Shell, 0) - 1;
    ivec2 nearest = ivec2(0);
    float isFound = 0.0;

    for (int i = 0; i < ReachCount && isFound == 0.0; ++i) {
        nearest = clamp(ivec2(gl_FragCoord.xy) + NearestFirst[i], ivec2(0), lastTexel);
        isFound = texelFetch(_Shell, nearest, 0).r;
    }

    outColor = texelFetch(_MainTex, nearest, 0) * isFound;
    outColor1 = texelFetch(_MainTex_FW, nearest, 0) * isFound;
}

// A run of stamps in one draw: each vertex carries the stamp that its triangle prints, and the paint is the
// same as that of the pass for one stamp. Drawn with the base maps as targets 2 and 3, it leaves them be.
#pragma pass
#pragma targets 2
#pragma writes 0 1
#pragma blend One OneMinusSrcAlpha
#pragma clipdistances 4
uniform float _Fill;
uniform float _Wetness;
VARYING vec4 place;
flat VARYING vec4 paint;
flat VARYING vec2 fillAndWetness;
flat VARYING float pattern;

#pragma vertex
void main() {
    // inColor: the premultiplied paint; inExtra0: point and pattern; inExtra1: rotation; inExtra2: bounds.
    Stamp stamp = Stamp(inExtra0.xyz, inExtra1, inExtra2.xyz, inExtra0.w);
    place = IntoStamp(stamp, inPosition, inNormal);
    paint = inColor;
    fillAndWetness = vec2(_Fill, _Wetness) * inColor.a;
    pattern = inExtra0.w;
    gl_Position = UvToClip(inUv);

#ifdef HAS_CLIP_DISTANCES
    gl_ClipDistance[0] = 1.0 + place.x;
    gl_ClipDistance[1] = 1.0 - place.x;
    gl_ClipDistance[2] = 1.0 + place.y;
    gl_ClipDistance[3] = 1.0 - place.y;
#else
    gl_Position.z = place.x;
#endif
}

#pragma fragment
void main() {
    float tip = texture(_ProjectionPatterns, vec3(place.xy * 0.5 + 0.5, pattern)).r;
    float cover = Coverage(place, tip);

    outColor = paint * cover;
    outColor1 = vec4(fillAndWetness.x * tip, fillAndWetness.y, paint.aa) * cover;
}

// The stroke laid straight onto the base by blending, for brushes that do not multiply: the same sum as the
// pass above, without a copy of the base to read from and write back.
#pragma pass
#pragma targets 2
#pragma blend One OneMinusSrcAlpha
#pragma fragment
uniform sampler2D _MainTex;
uniform sampler2D _MainTex_FW;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    outColor = texelFetch(_MainTex, texel, 0) * _Opacity;
    outColor1 = texelFetch(_MainTex_FW, texel, 0) * _Opacity;
}

// The commit in one pass over the stroke maps (targets 0 and 1) and the base maps (2 and 3), where a pass can
// read its targets: the stroke goes over the base and is wiped. Nothing is sampled, so the rasteriser need not
// finish the stamps before it, nor this before the stamps after it.
#pragma pass
#pragma targets 4 read
#pragma fragment
// 0. Through a uniform rather than a constant: a compiler may take an output that is only ever set to a
// constant for that constant wherever the pass reads it, which here would lose the stroke.
uniform float _StrokeKept;

void main() {
    outColor2 = Over(outColor, outColor2);
    outColor3 = Over(outColor1, outColor3);
    outColor *= _StrokeKept;
    outColor1 *= _StrokeKept;
}
