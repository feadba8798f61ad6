// A gradient with a glow about the sun, on a dome behind everything. The renderer also reads a sky material
// for the mood of the hour: _HazeColor and _LampGlow go to every shader, and the former is also what
// shows below the horizon.

#pragma property _ZenithColor color #7DBBDF
#pragma property _MiddleColor color #A9D6E8
#pragma property _HorizonColor color #FCE9CF
#pragma property _HazeColor color #DDE3DC
#pragma property _LampGlow float 0
#include "Lighting.glsl"

#pragma pass
#pragma depthwrite Off
#pragma cull Off
VARYING vec3 color;

#pragma vertex
uniform vec3 _ZenithColor;
uniform vec3 _MiddleColor;
uniform vec3 _HorizonColor;

void main() {
    vec3 direction = inPosition;
    color = mix(_HorizonColor, _MiddleColor, smoothstep(-0.02, 0.2, direction.y));
    color = mix(color, _ZenithColor, smoothstep(0.14, 0.55, direction.y));
    color += _SunColor * pow(max(dot(direction, _SunDirection), 0.0), 16.0) * 0.35;
    color = mix(_HazeColor, color, smoothstep(-0.02, 0.02, direction.y));

    // Infinitely far away, and so in perspective even for an orthographic camera.
    vec3 seen = mat3(_ViewMatrix) * direction;
    gl_Position = vec4(seen.xy * vec2(_ProjectionMatrix[0][0], _ProjectionMatrix[1][1]), -seen.z * 0.999999, -seen.z);
}

#pragma fragment
void main() {
    outColor = vec4(color, 1.0);
}
