// As Toon, blended: hair tips, veils and glass.

#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma depthwrite Off
#include "ToonPass.glsl"
