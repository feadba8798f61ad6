uniform sampler2D _MainTex;
uniform vec4 _MainTexelSize;

// The ambient occlusion of the opaque world: src/engine/graphics/pipeline/AmbientOcclusion.h.

// Shades each point by how much of a disc around it rises above its surface, from the depth alone, at half the
// resolution. _MainTex is the depth, at full resolution.
#pragma pass
#pragma fragment
uniform vec4 _DepthToDistance; // The distance is (depth * x + y) / (depth * z + w).
uniform vec2 _ViewScale;       // From a point of the screen, -1 to 1, and its distance to view space.
uniform vec2 _Shape;           // The radius in units, and the intensity.

const int sampleCount = 8;
const float goldenAngle = 2.39996;
const float largestReach = 0.12; // Of the screen, so that a wall close by does not read the whole picture.

float DepthAt(vec2 at) {
    ivec2 texel = clamp(ivec2(at * _MainTexelSize.zw), ivec2(0), ivec2(_MainTexelSize.zw) - 1);
    return texelFetch(_MainTex, texel, 0).r;
}

vec3 ViewPointAt(vec2 at, float depth) {
    vec2 fraction = depth * _DepthToDistance.xz + _DepthToDistance.yw;
    float distance = fraction.x / fraction.y;
    return vec3((at * 2.0 - 1.0) * _ViewScale * distance, -distance);
}

vec3 ViewPointAt(vec2 at) {
    return ViewPointAt(at, DepthAt(at));
}

// Of the two neighbours on each axis, the nearer in depth, so that an edge does not bend the surface.
vec3 NormalAt(vec2 at, vec3 point) {
    vec2 across = vec2(2.0 * _MainTexelSize.x, 0.0);
    vec2 down = vec2(0.0, 2.0 * _MainTexelSize.y);
    vec3 right = ViewPointAt(at + across) - point;
    vec3 left = point - ViewPointAt(at - across);
    vec3 up = ViewPointAt(at + down) - point;
    vec3 below = point - ViewPointAt(at - down);
    vec3 alongX = abs(right.z) < abs(left.z) ? right : left;
    vec3 alongY = abs(up.z) < abs(below.z) ? up : below;
    return normalize(cross(alongX, alongY));
}

void main() {
    float depth = DepthAt(uv);
    if (depth >= 1.0) {
        outColor = vec4(1.0);
        return;
    }

    vec3 point = ViewPointAt(uv, depth);
    vec3 normal = NormalAt(uv, point);
    float radius = _Shape.x;
    vec2 reach = min(0.5 * radius / (_ViewScale * -point.z), vec2(largestReach));

    // A spiral of samples, turned differently at each pixel: the softening pass hides the pattern.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    float shade = 0.0;
    for (int i = 0; i < sampleCount; ++i) {
        float share = sqrt((float(i) + noise) / float(sampleCount));
        float angle = float(i) * goldenAngle + noise * 6.2831853;
        vec3 toward = ViewPointAt(uv + vec2(cos(angle), sin(angle)) * reach * share) - point;
        float lengthSquared = dot(toward, toward);
        float rise = dot(toward, normal) * inversesqrt(lengthSquared + 1e-6);
        float falloff = max(1.0 - lengthSquared / (radius * radius), 0.0);
        shade += max(rise - 0.15, 0.0) * falloff;
    }

    // A point deep in a right-angled crease sees half its samples rise, at about 45 degrees.
    outColor = vec4(clamp(1.0 - 2.0 * _Shape.y * shade / float(sampleCount), 0.0, 1.0));
}

// Multiplies the softened occlusion into the picture, leaving its alpha.
#pragma pass
#pragma blend DstColor Zero Zero One
#pragma fragment
uniform sampler2D _Occlusion;

void main() {
    // Four bilinear taps a texel apart average a patch of sixteen.
    vec2 texel = 1.0 / vec2(textureSize(_Occlusion, 0));
    vec2 a = texel;
    vec2 b = vec2(texel.x, -texel.y);
    float occlusion = 0.25 * (textureLod(_Occlusion, uv + a, 0.0).r + textureLod(_Occlusion, uv - a, 0.0).r +
                              textureLod(_Occlusion, uv + b, 0.0).r + textureLod(_Occlusion, uv - b, 0.0).r);
    outColor = vec4(vec3(occlusion), 1.0);
}
