// Everything on a canvas, in its place among the scene's transparent things.

#pragma queue Transparent
#pragma blend One OneMinusSrcAlpha
#pragma cull Off
#pragma depthwrite Off
#include "UiPass.glsl"
