// As Toon, with an outline.

#include "ToonPass.glsl"
#include "ToonOutlinePass.glsl"
