// The drawing of everything on a canvas, for the shaders that differ only in where and over what it is drawn.
// A pixel's cover is the product of a rounded box, the mask's rectangle and either a picture or a distance
// field from the shape atlas; what a polygon does not need covers everything.

#pragma keywords PICTURE PLAIN
#pragma property _MainTex texture white
#pragma property _Weight float 0
#include "Transform.glsl"

#pragma pass
VARYING vec4 color;
VARYING vec2 uv;
VARYING vec4 box;   // The point from the box's centre, and half the box's size.
VARYING vec4 style; // Corner radius, softness, border width, dilation.
VARYING vec4 mask;  // How far inside each of the mask's edges, in widths of its fade.

#pragma vertex
void main() {
    color = inColor;
    uv = inUv;
    box = inExtra0;
    style = inExtra1;
    mask = inExtra2;
    gl_Position = ObjectToClip(inPosition);
}

#pragma fragment
uniform sampler2D _MainTex;
// Thickens every shape of the distance field, in its texels, as a graphic's dilation does: a label's material
// gives a thin face the weight of the one that it stands in for.
uniform float _Weight;

// ShapeAtlas::side, and twice DistanceField::spread.
const float atlasSide = 2048.0;
const float fieldRange = 16.0;

float UnitsPerPixel(vec2 point) {
    vec2 across = dFdx(point);
    vec2 up = dFdy(point);
    return max(sqrt(0.5 * (dot(across, across) + dot(up, up))), 1e-5);
}

float BoxCover() {
    vec2 beyond = abs(box.xy) - box.zw + style.x;
    float depth = style.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    depth = style.z > 0.0 ? min(depth, style.z - depth) : depth;

    float cover = clamp(0.5 + depth / max(UnitsPerPixel(box.xy), style.y), 0.0, 1.0);
    return style.y > 0.0 ? smoothstep(0.0, 1.0, cover) : cover;
}

float FieldCover() {
#ifdef PLAIN
    return 1.0;
#else
    float depth = (textureLod(_MainTex, uv, 0.0).r - 0.5) * fieldRange + style.w + _Weight;
    float texelsPerPixel = min(UnitsPerPixel(uv * atlasSide), 0.75 * fieldRange);
    return clamp(0.5 + depth / texelsPerPixel, 0.0, 1.0);
#endif
}

// Blending happens in linear light, where dark strokes look starved and light ones swollen. This bends the
// cover towards what blending the encoded values would give.
float EvenWeight(float cover) {
    float lightness = dot(color.rgb, vec3(0.21, 0.72, 0.07));
    return mix(cover * (2.0 - cover), cover * cover, 0.7 * lightness);
}

void main() {
    float unmasked = clamp(min(min(mask.x, mask.y), min(mask.z, mask.w)), 0.0, 1.0);
#ifdef PICTURE
    vec4 paint = color * texture(_MainTex, uv);
    float alpha = paint.a * BoxCover() * unmasked;
#else
    vec4 paint = color;
    float alpha = paint.a * EvenWeight(BoxCover() * FieldCover() * unmasked);
#endif
    outColor = vec4(paint.rgb * alpha, alpha);
}
