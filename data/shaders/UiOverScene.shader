// A canvas in the world that is read rather than seen as part of the scene, such as a name over a head: it is
// drawn after the scene and over it, whatever stands in front.

#pragma queue Overlay
#pragma blend One OneMinusSrcAlpha
#pragma cull Off
#pragma depthtest Always
#pragma depthwrite Off
#include "UiPass.glsl"
