// What the brush shaders share: a stamp, and the paint that its tip leaves.

uniform sampler2DArray _ProjectionPatterns;
uniform float _Hardness;
uniform float _Cutoff;

struct Stamp {
    vec3 point;
    vec4 rotation; // A quaternion whose z points into the surface.
    vec3 bounds;   // Half extents.
    float pattern;
};

Stamp StampFromRows(mat4 matrix) {
    mat4 rows = transpose(matrix);
    return Stamp(rows[0].xyz, rows[1], rows[2].xyz, rows[2].w);
}

vec3 IntoStampAxes(Stamp stamp, vec3 direction) {
    vec3 axis = -stamp.rotation.xyz;
    return direction + 2.0 * cross(axis, cross(axis, direction) + stamp.rotation.w * direction);
}

// xyz is the place within the stamp's box, from -1 to 1; w is positive where the surface faces the stamp.
vec4 IntoStamp(Stamp stamp, vec3 position, vec3 normal) {
    return vec4(IntoStampAxes(stamp, position - stamp.point) / stamp.bounds, -IntoStampAxes(stamp, normal).z);
}

// The maps are drawn by unfolding the canvas's mesh onto them.
vec4 UvToClip(vec2 uv) {
    return vec4(2.0 * uv - 1.0, 0.0, 1.0);
}

// How much of the paint a tip leaves at a place: none outside the box, and none on the back of the canvas.
float Coverage(vec4 place, float tip) {
    vec3 reach = abs(place.xyz);
    bool isInside = max(reach.x, max(reach.y, reach.z)) <= 1.0 && place.w > 0.0;

    float printed = max(tip - _Cutoff, 0.0) / max(1.0 - _Cutoff, 0.0001);
    float fade = _Hardness < 1.0 ? smoothstep(_Hardness, 1.0, length(place.xy)) : 0.0;
    return isInside ? printed * (1.0 - fade) : 0.0;
}
