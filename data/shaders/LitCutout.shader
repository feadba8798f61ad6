// As Lit, with the pixels whose alpha is below _Cutoff left out: leaves, lace, the fringe of a model's hair.

#pragma queue Cutout
#pragma property _Cutoff float 0.5
#define CUTOUT
#include "LitPass.glsl"
