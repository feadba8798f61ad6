// What the engine sets for every draw.

uniform mat4 _ModelMatrix;
uniform mat4 _ViewMatrix;
uniform mat4 _ProjectionMatrix;
uniform mat4 _ViewProjectionMatrix;
uniform vec3 _CameraPosition;
uniform vec4 _TargetSize; // Width, height and their inverses.

// Game time in seconds, started again from 0 every 1,000 s so that it keeps a frame's fractions over hours of
// play. So that nothing jumps then, whatever moves by it turns a whole number of times in 1,000 s: it is read
// through Turns and Turning alone, each given its rates in turns a second with three decimals at most.
uniform float _Time;

const float fullTurn = 6.2831853;

// How many times something that turns `perSecond` times a second has turned by now: a phase for fract, a wave
// of period 1 or a texture that repeats.
float Turns(float perSecond) {
    return perSecond * _Time;
}

vec4 Turns(vec4 perSecond) {
    return perSecond * _Time;
}

// The same as an angle, for a sine.
float Turning(float perSecond) {
    return fullTurn * perSecond * _Time;
}

vec2 Turning(vec2 perSecond) {
    return fullTurn * perSecond * _Time;
}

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
