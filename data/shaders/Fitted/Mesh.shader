#include "Fitted/Fitted.glsl"
