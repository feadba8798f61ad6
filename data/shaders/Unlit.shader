#include "UnlitPass.glsl"
