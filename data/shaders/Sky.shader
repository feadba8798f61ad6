// A gradient with a glow about the sun, drawn behind everything. The renderer also reads a sky material
// for the mood of the hour: _HazeColor and _LampGlow go to every shader.

#pragma property _ZenithColor color #7DBBDF
#pragma property _MiddleColor color #A9D6E8
#pragma property _HorizonColor color #FCE9CF
#pragma property _HazeColor color #DDE3DC
#pragma property _LampGlow float 0
#include "Lighting.glsl"

#pragma pass
#pragma depthwrite Off
VARYING vec3 ray;

#pragma vertex
void main() {
    vec2 slope = inPosition.xy / vec2(_ProjectionMatrix[0][0], _ProjectionMatrix[1][1]);
    ray = vec3(slope, -1.0) * mat3(_ViewMatrix);
    gl_Position = vec4(inPosition.xy, 1.0, 1.0);
}

#pragma fragment
uniform vec3 _ZenithColor;
uniform vec3 _MiddleColor;
uniform vec3 _HorizonColor;

void main() {
    vec3 direction = normalize(ray);
    vec3 color = mix(_HazeColor, _HorizonColor, smoothstep(-0.02, 0.02, direction.y));
    color = mix(color, _MiddleColor, smoothstep(-0.02, 0.2, direction.y));
    color = mix(color, _ZenithColor, smoothstep(0.14, 0.55, direction.y));

    float glow = max(dot(direction, _SunDirection), 0.0);
    glow *= glow;
    glow *= glow;
    outColor = vec4(color + _SunColor * glow * glow * 0.35, 1.0);
}
