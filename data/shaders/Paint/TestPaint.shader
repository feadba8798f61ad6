// For TestPaintShaders: prints all the stamps of a frame over the picture in one draw.

#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off
#pragma property _Hardness float 1
#include "Paint/Stamp.glsl"

#pragma pass
VARYING vec3 position;

#pragma vertex
void main() {
    position = inPosition;
    gl_Position = UvToClip(inUv);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform mat4 _Projections[128];
uniform vec4 _ProjectionPatternColors[128];
uniform int _ProjectionCount;

void main() {
    outColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);

    for (int i = 0; i < _ProjectionCount; ++i) {
        vec3 place = IntoStamp(StampFromRows(_Projections[i]), position, vec3(0.0)).xyz;
        float tip = textureLod(_ProjectionPatterns, vec3(place.xy * 0.5 + 0.5, 0.0), 0.0).r;
        vec4 color = _ProjectionPatternColors[i];
        outColor.rgb = mix(outColor.rgb, color.rgb, color.a * Coverage(vec4(place, 1.0), tip));
    }
}
