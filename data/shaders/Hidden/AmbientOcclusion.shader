uniform sampler2D _MainTex;
uniform vec4 _MainTexelSize;

// The ambient occlusion of the opaque world: src/engine/graphics/pipeline/AmbientOcclusion.h.

// Shades each point by how much of the half ball that stands on its surface lies behind what the view sees, from
// the depth alone, at half the resolution. _MainTex is the depth, at full resolution.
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

// Where a point of view space falls on the screen, 0 to 1.
vec2 ScreenAt(vec3 point) {
    return point.xy / (-point.z * _ViewScale) * 0.5 + 0.5;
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

    // The samples fill the half ball that stands on the surface, not a disc across the screen: a floor seen at a
    // slant is asked as far around as a wall that faces the view, so both sides of a crease are shaded alike from
    // any height. A sample counts as shut in where what the view sees there lies in front of it.
    vec3 across = normalize(abs(normal.z) < 0.999 ? cross(normal, vec3(0.0, 0.0, 1.0)) : vec3(1.0, 0.0, 0.0));
    vec3 along = cross(normal, across);

    // A spiral of samples, turned differently at each pixel: the softening pass hides the pattern.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    float shade = 0.0;
    for (int i = 0; i < sampleCount; ++i) {
        float share = (float(i) + noise) / float(sampleCount);
        float angle = float(i) * goldenAngle + noise * 6.2831853;
        vec3 direction = (cos(angle) * across + sin(angle) * along) * sqrt(share) + normal * sqrt(1.0 - share);
        vec3 probe = point + direction * radius * mix(0.2, 1.0, fract(share * 7.0 + noise));

        // Drawn in towards the point where it would fall too far away on the screen.
        float stepLength = length(ScreenAt(probe) - uv);
        if (stepLength > largestReach)
            probe = point + (probe - point) * (largestReach / stepLength);

        vec3 seen = ViewPointAt(ScreenAt(probe));
        float inFront = seen.z - probe.z;
        // What lies far in front, as a post before a distant wall, does not shut the wall in.
        float near = clamp(radius / max(abs(seen.z - point.z), 1e-4), 0.0, 1.0);
        shade += inFront > 0.02 * radius ? near : 0.0;
    }

    // A point deep in a right-angled crease has about half its samples shut in.
    outColor = vec4(clamp(1.0 - 0.6 * _Shape.y * shade / float(sampleCount), 0.0, 1.0));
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
