// Glows and sparks.

#pragma queue Transparent
#pragma blend SrcAlpha One Zero One
#pragma depthwrite Off
#pragma cull Off
#include "SeeThrough.glsl"
#include "UnlitPass.glsl"
