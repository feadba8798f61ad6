#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma depthwrite Off
#pragma cull Off
#define SPRITE
#include "Fitted/Fitted.glsl"
