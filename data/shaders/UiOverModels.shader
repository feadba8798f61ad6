// A part of a screen that is read over the models standing out of its cards, such as the count in the corner of a
// tile whose frame fills it: drawn in its canvas's own place among the screens, but over whatever stands in front.

#pragma queue Transparent
#pragma blend One OneMinusSrcAlpha
#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off
#include "UiPass.glsl"
