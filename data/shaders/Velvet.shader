// One half of the curtains. The cloth is flat: its folds are worked out from x, which is 0 at the edge where
// the halves meet, so they gather as the cloth is squeezed. Of the scene it takes only the fill light, and that
// only in part, so that it looks as authored in the afternoon and warms or dims with the place it is lit for.
#pragma property _FoldColor color #4E141B
#pragma property _CrestColor color #CF4A35
#pragma property _BraidColor color #F0BE6A

#include "Transform.glsl"

#pragma pass

VARYING vec2 onCloth;
VARYING vec2 inView;

#pragma vertex

void main() {
    onCloth = vec2(abs(inPosition.x), inPosition.y);
    gl_Position = ObjectToClip(inPosition);
    inView = (_ViewMatrix * vec4(ObjectToWorld(inPosition), 1.0)).xy;
}

#pragma fragment

uniform vec4 _FoldColor;
uniform vec4 _CrestColor;
uniform vec4 _BraidColor;
uniform vec3 _AmbientColor;

// The afternoon's fill (SceneLighting's default, #B8C2DB), in linear light.
const vec3 afternoonFill = vec3(0.479, 0.539, 0.708);

void main() {
    // The folds are uneven, and sway more the lower they hang.
    float sway = sin(onCloth.x * 3.1 + Turning(0.143)) * (2.0 - onCloth.y) * 0.22;
    float fold = onCloth.x * 21.0 + sin(onCloth.x * 6.3 + onCloth.y * 0.5) * 1.3 + sway;
    float crest = 0.5 + 0.5 * sin(fold);
    crest = 1.0 - (1.0 - crest) * (1.0 - crest);

    float stageLight = 1.0 / (1.0 + 0.55 * dot(inView, inView));
    vec3 cloth = mix(_FoldColor.rgb, _CrestColor.rgb, (0.2 + 0.8 * crest) * stageLight);

    float braid = 1.0 - smoothstep(0.012, 0.016, abs(onCloth.x - 0.035));
    float twist = 0.75 + 0.25 * sin((onCloth.y + onCloth.x) * 140.0);
    vec3 fill = mix(vec3(1.0), _AmbientColor / afternoonFill, 0.5);
    outColor = vec4(mix(cloth, _BraidColor.rgb * twist * stageLight, braid) * fill, 1.0);
}
