// Glass, spray, and particles that should darken with the evening.

#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma depthwrite Off
#include "LitPass.glsl"
