// What the engine sets for every draw.

uniform mat4 _ModelMatrix;
uniform mat4 _ViewMatrix;
uniform mat4 _ProjectionMatrix;
uniform mat4 _ViewProjectionMatrix;
uniform vec3 _CameraPosition;
uniform vec4 _TargetSize; // Width, height and their inverses.
uniform float _Time;      // Game time in seconds.

vec3 ObjectToWorld(vec3 position) {
    return (_ModelMatrix * vec4(position, 1.0)).xyz;
}

vec4 WorldToClip(vec3 position) {
    return _ViewProjectionMatrix * vec4(position, 1.0);
}

vec4 ObjectToClip(vec3 position) {
    return WorldToClip(ObjectToWorld(position));
}

// By the matrix of cofactors, which is right under any scale and needs no inverse.
vec3 ObjectToWorldNormal(vec3 normal) {
    mat3 m = mat3(_ModelMatrix);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * normal * sign(dot(m[0], cofactors[0])));
}
