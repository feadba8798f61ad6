// A figurine from a player's own model, drawn in bands rather than gradients: a lit side and a shade colour
// with a soft edge between them, a rim of light at the silhouette, a painted matcap and emission. It keeps our
// sun, sky fill, lamps and haze, so that the figure stands in the town's afternoon like everyone else.
//
// The properties are those that the avatar converter writes. The switches are floats, 0 or 1.

#pragma property _Color color #FFFFFF
#pragma property _MainTex texture white
#pragma property _Cutoff float 0.5
#pragma property _Opacity float 1
#pragma property _UseShadow float 1
#pragma property _ShadowStrength float 0.6
#pragma property _ShadowColor color #9A7E84
#pragma property _ShadowColorTex texture white
#pragma property _UseRim float 0
#pragma property _RimColor color #000000
#pragma property _RimColorTex texture white
#pragma property _RimEnableLighting float 1
#pragma property _RimFresnelPower float 3
#pragma property _RimBlur float 0.4
#pragma property _RimBorder float 0.5
#pragma property _UseEmission float 0
#pragma property _EmissionColor color #000000
#pragma property _EmissionMap texture white
#pragma property _UseMatCap float 0
#pragma property _MatCapTex texture clear
#pragma property _UseBumpMap float 0
#pragma property _BumpMap texture clear
#pragma property _BumpScale float 1
#pragma property _Cull float 2
// For the outline, which the outlined variants draw as a second pass.
#pragma property _OutlineColor color #000000
#pragma property _OutlineTex texture white
#pragma property _OutlineWidthMask texture white
#pragma property _OutlineWidth float 0
#pragma property _OutlineFixWidth float 0
#pragma keywords CUTOUT
#include "Lighting.glsl"

// The edge between the lit side and the shade, in the sun's cosine: narrow, so that it reads as a painted band.
const float shadowEdge = 0.06;

// The lit side takes the sun in full, without a gradient. The converter tones a model's main colour down
// (0.6 in sRGB, about a third in linear light), for shaders brighter than ours; this raises it again, so that
// a figure stands level with the townspeople beside it. The shade colour is not toned, and not raised.
const float exposure = 2.4;

#pragma pass
// Which faces are left out is the material's own (_Cull: 0 none, 1 the front, 2 the back), as models need
// both sides of hair and hems; the pass keeps them all and the fragment decides.
#pragma cull Off
VARYING vec2 uv;
VARYING vec4 vertexColor;
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
#ifdef SHADOWS
VARYING vec3 shadowCoordinate;
#endif

#pragma vertex
void main() {
    worldPosition = ObjectToWorld(inPosition);
    worldNormal = ObjectToWorldNormal(inNormal);
#ifdef SHADOWS
    shadowCoordinate = ShadowCoordinate(worldPosition, worldNormal);
#endif
    uv = inUv;
    vertexColor = inColor;
    gl_Position = WorldToClip(worldPosition);
}

#pragma fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Cutoff;
uniform float _Opacity;
uniform float _UseShadow;
uniform float _ShadowStrength;
uniform vec4 _ShadowColor;
uniform sampler2D _ShadowColorTex;
uniform float _UseRim;
uniform vec4 _RimColor;
uniform sampler2D _RimColorTex;
uniform float _RimEnableLighting;
uniform float _RimFresnelPower;
uniform float _RimBlur;
uniform float _RimBorder;
uniform float _UseEmission;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;
uniform float _UseMatCap;
uniform sampler2D _MatCapTex;
uniform float _UseBumpMap;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform float _Cull;

// A normal map without tangents: the frame comes from how position and uv change across the pixel.
vec3 MappedNormal(vec3 normal) {
    vec3 dpx = dFdx(worldPosition);
    vec3 dpy = dFdy(worldPosition);
    vec2 duvx = dFdx(uv);
    vec2 duvy = dFdy(uv);
    vec3 tangent = dpx * duvy.y - dpy * duvx.y;
    vec3 bitangent = dpy * duvx.x - dpx * duvy.x;
    float scale = inversesqrt(max(max(dot(tangent, tangent), dot(bitangent, bitangent)), 1e-20));
    vec3 mapped = texture(_BumpMap, uv).xyz * 2.0 - 1.0;
    mapped.xy *= _BumpScale;
    return normalize(tangent * scale * mapped.x + bitangent * scale * mapped.y + normal * mapped.z);
}

void main() {
    if ((_Cull > 1.5 && !gl_FrontFacing) || (_Cull > 0.5 && _Cull < 1.5 && gl_FrontFacing))
        discard;
    vec4 base = _Color * texture(_MainTex, uv) * vertexColor;
#ifdef CUTOUT
    if (base.a < _Cutoff)
        discard;
#endif
    vec3 normal = normalize(worldNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    if (_UseBumpMap > 0.5)
        normal = MappedNormal(normal);
    vec3 toCamera = normalize(_CameraPosition - worldPosition);

    // Lit or in shade, with the shade colour standing in for the dark side's falloff.
    float facing = dot(normal, _SunDirection);
#ifdef SHADOWS
    facing = min(facing, SunVisibility(shadowCoordinate) * 2.0 - 1.0);
#endif
    float lit = _UseShadow > 0.5 ? smoothstep(-shadowEdge, shadowEdge, facing) : 1.0;
    vec3 albedo = base.rgb * exposure;
    vec3 shade = mix(albedo, _ShadowColor.rgb * texture(_ShadowColorTex, uv).rgb, _ShadowStrength);
    vec3 light = AmbientLight(normal) + _SunColor + LampLight(worldPosition, normal);
    vec3 color = mix(shade, albedo, lit) * light;

    if (_UseRim > 0.5) {
        float fresnel = pow(1.0 - clamp(dot(normal, toCamera), 0.0, 1.0), max(_RimFresnelPower, 0.01));
        float rim = smoothstep(_RimBorder - _RimBlur * 0.5, _RimBorder + _RimBlur * 0.5, fresnel);
        vec3 rimLight = mix(vec3(1.0), light * mix(0.4, 1.0, lit), _RimEnableLighting);
        color += _RimColor.rgb * texture(_RimColorTex, uv).rgb * rim * rimLight;
    }
    if (_UseMatCap > 0.5) {
        vec3 viewNormal = mat3(_ViewMatrix) * normal;
        color += texture(_MatCapTex, viewNormal.xy * 0.5 + 0.5).rgb;
    }
    if (_UseEmission > 0.5)
        color += _EmissionColor.rgb * texture(_EmissionMap, uv).rgb;

    outColor = vec4(mix(color, _HazeColor, HazeAt(worldPosition)), base.a * _Opacity);
}
