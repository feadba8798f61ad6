#pragma keywords SMOOTH_EDGES DEPTH_OF_FIELD GRADING

uniform sampler2D _MainTex;
uniform vec4 _MainTexelSize;

// Edge smoothing, depth of field, colour adjustments and vignette, on the way from the scene's buffer to the target.
#pragma pass
#pragma fragment
uniform vec3 _Gain;
uniform float _Contrast;
uniform float _Saturation;
uniform vec4 _Vignette; // Its colour and intensity.

uniform sampler2D _BlurredScene;
uniform sampler2D _SceneDepth;
uniform vec4 _DepthToDistance; // The distance is (depth * x + y) / (depth * z + w).
uniform vec3 _Focus;           // Its distance, 1 / its range, and the strength of the blur.

// Green stands in for brightness: a software rasteriser then decodes one channel instead of three.
float BrightnessAt(ivec2 texel) {
    return sqrt(texelFetch(_MainTex, clamp(texel, ivec2(0), ivec2(_MainTexelSize.zw) - 1), 0).g);
}

// Blurs along an edge, the further the more nearly it follows a row or column, and not at all elsewhere.
vec4 SmoothedScene() {
    ivec2 texel = ivec2(uv * _MainTexelSize.zw);
    float rising = BrightnessAt(texel + ivec2(1, 1)) - BrightnessAt(texel - ivec2(1, 1));
    float falling = BrightnessAt(texel + ivec2(1, -1)) - BrightnessAt(texel - ivec2(1, -1));
    vec2 along = vec2(falling - rising, rising + falling);

    float contrast = length(along);
    vec2 offset = along / (contrast + 1e-4) * smoothstep(0.03, 0.15, contrast) * 0.55 * _MainTexelSize.xy;
    return 0.5 * (textureLod(_MainTex, uv + offset, 0.0) + textureLod(_MainTex, uv - offset, 0.0));
}

void main() {
#ifdef SMOOTH_EDGES
    vec4 scene = SmoothedScene();
#else
    vec4 scene = textureLod(_MainTex, uv, 0.0);
#endif
    vec3 color = scene.rgb;

#ifdef DEPTH_OF_FIELD
    float depth = textureLod(_SceneDepth, uv, 0.0).r;
    vec2 fraction = depth * _DepthToDistance.xz + _DepthToDistance.yw;
    float blur = smoothstep(0.5, 2.0, abs(fraction.x / fraction.y - _Focus.x) * _Focus.y) * _Focus.z;
    color = mix(color, textureLod(_BlurredScene, uv, 0.0).rgb, blur);
#endif

#ifdef GRADING
    color *= _Gain;
    color = mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, _Saturation);

    // Contrast turns about middle grey, on roughly perceptual values.
    vec3 root = max(mix(vec3(0.46), sqrt(max(color, 0.0)), _Contrast), 0.0);
    vec2 fromCentre = uv * 2.0 - 1.0;
    float vignette = smoothstep(0.25, 2.0, dot(fromCentre, fromCentre)) * _Vignette.a;
    color = mix(root * root, _Vignette.rgb, vignette);
#endif

    outColor = vec4(color, scene.a);
}

// A tent blur.
#pragma pass
#pragma fragment
void main() {
    vec2 a = _MainTexelSize.xy;
    vec2 b = vec2(a.x, -a.y);
    outColor = 0.25 * (textureLod(_MainTex, uv + a, 0.0) + textureLod(_MainTex, uv - a, 0.0) +
                       textureLod(_MainTex, uv + b, 0.0) + textureLod(_MainTex, uv - b, 0.0));
}
