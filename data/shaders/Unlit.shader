// Posters' photographs, toys and the like: thinned, where the camera sees through them, as the stone about them is.
#include "SeeThrough.glsl"
#include "UnlitPass.glsl"
