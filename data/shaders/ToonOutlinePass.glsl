// The outline of a toon figurine: the mesh again, pushed out along its normals and drawn from behind, so that
// only a rim of it shows round the figure. Its width is in centimetres, or with _OutlineFixWidth 1 a share of
// the screen's height in per cent, so that a far figure keeps its line. Its properties are in ToonPass.glsl.

#pragma pass
#pragma cull Front
VARYING vec2 uv;
VARYING vec3 worldPosition;

#pragma vertex
uniform sampler2D _OutlineWidthMask;
uniform float _OutlineWidth;
uniform float _OutlineFixWidth;

void main() {
    uv = inUv;
    float width = max(_OutlineWidth, 0.0) * 0.01 * textureLod(_OutlineWidthMask, inUv, 0.0).r;
    vec3 position = ObjectToWorld(inPosition);
    vec3 normal = ObjectToWorldNormal(inNormal);
    if (_OutlineFixWidth > 0.5) {
        vec4 clip = WorldToClip(position);
        vec2 direction = (_ViewProjectionMatrix * vec4(normal, 0.0)).xy;
        float length2 = dot(direction, direction);
        if (length2 > 1e-12)
            clip.xy += direction * inversesqrt(length2) * width * 2.0 * clip.w * vec2(_TargetSize.y * _TargetSize.z, 1.0);
        worldPosition = position;
        gl_Position = clip;
    } else {
        worldPosition = position + normal * width;
        gl_Position = WorldToClip(worldPosition);
    }
}

#pragma fragment
uniform vec4 _OutlineColor;
uniform sampler2D _OutlineTex;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Cutoff;
uniform float _Opacity;

void main() {
    float alpha = _Color.a * texture(_MainTex, uv).a;
#ifdef CUTOUT
    if (alpha < _Cutoff)
        discard;
#endif
    vec3 ink = _OutlineColor.rgb * mix(vec3(1.0), texture(_OutlineTex, uv).rgb, 0.5);
    outColor = vec4(mix(ink * (_AmbientColor + _SunColor), _HazeColor, HazeAt(worldPosition)), alpha * _Opacity);
}
