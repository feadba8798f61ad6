// Sprites, lines, particles and soft patches of shade.

#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma depthwrite Off
#pragma cull Off
#include "SeeThrough.glsl"
#include "UnlitPass.glsl"
