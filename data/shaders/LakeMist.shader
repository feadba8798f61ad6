// A mist over the finished world, as a full-screen pass: thickest in a band about the horizon, broken up by a
// drifting texture, and warmer on the side that the sun lights. The town renderer's fog feature gives it the fog
// of the volumes each frame, but that feature's pass draws nothing yet, so the mist is not seen. The defaults
// are a clear sky.

#include "Transform.glsl"

#pragma property _FogStrength float 0
#pragma property _FogOffset float 0.5
#pragma property _BaseColor color #FFFFFF
#pragma property _DepthColor color #FFFFFF
#pragma property _FogTexture texture white
#pragma property _TextureMin float 0
#pragma property _FogSpeed float 0
#pragma property _SideFogColor color #FFFFFF
#pragma property _SideFogSpread float 0
#pragma property _SideFogRotation float 0

#pragma blend SrcAlpha OneMinusSrcAlpha Zero One
#pragma depthtest Always
#pragma depthwrite Off

#pragma pass
#pragma fragment
uniform float _FogStrength;
uniform float _FogOffset; // The height of the horizon on the screen, from its foot.
uniform vec4 _BaseColor;
uniform vec4 _DepthColor;
uniform sampler2D _FogTexture;
uniform float _TextureMin; // How thin the texture may make the mist, from 0 to 1.
uniform float _FogSpeed;   // In screens a second, a whole number of them in 1,000 s.
uniform vec4 _SideFogColor;
uniform float _SideFogSpread; // From 0, none, to 1, the whole screen.
uniform float _SideFogRotation; // Degrees from the left edge towards the top.

void main() {
    float band = 1.0 - smoothstep(0.0, 0.5, abs(uv.y - _FogOffset));
    float drift = texture(_FogTexture, uv + vec2(Turns(_FogSpeed), 0.0)).r;
    float amount = _FogStrength * band * mix(_TextureMin, 1.0, drift);

    vec3 color = mix(_BaseColor.rgb, _DepthColor.rgb, smoothstep(_FogOffset, 0.0, uv.y));
    float angle = radians(_SideFogRotation);
    float across = dot(uv - 0.5, vec2(cos(angle), sin(angle))) + 0.5;
    color = mix(color, _SideFogColor.rgb, _SideFogSpread * (1.0 - smoothstep(0.0, _SideFogSpread + 0.001, across)));

    outColor = vec4(color, clamp(amount, 0.0, 1.0));
}
