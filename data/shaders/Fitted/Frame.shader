#define FRAME
#include "Fitted/Fitted.glsl"
