// As ToonTransparent, with an outline.

#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma depthwrite Off
#include "ToonPass.glsl"
#include "ToonOutlinePass.glsl"
