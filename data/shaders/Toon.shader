// A player's own model, opaque or cut out (CUTOUT).

#include "ToonPass.glsl"
