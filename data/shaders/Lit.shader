#include "LitPass.glsl"
