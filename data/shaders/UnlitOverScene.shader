// A sprite that belongs with a canvas drawn over the scene, such as the shade behind a name: it is drawn after
// the scene and over it, whatever stands in front.

#pragma queue Overlay
#pragma blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
#pragma depthtest Always
#pragma depthwrite Off
#pragma cull Off
#include "UnlitPass.glsl"
