// Texel-exact work on the part of a pair of maps that a mesh covers.

#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off

// Copies.
#pragma pass
#pragma targets 2
#pragma fragment
uniform sampler2D _MainTex;
uniform sampler2D _MainTex_FW;

void main() {
    outColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    outColor1 = texelFetch(_MainTex_FW, ivec2(gl_FragCoord.xy), 0);
}

// Clears.
#pragma pass
#pragma targets 2
#pragma fragment
void main() {
    outColor = vec4(0.0);
    outColor1 = vec4(0.0);
}
