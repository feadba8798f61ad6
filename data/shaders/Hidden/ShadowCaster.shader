#include "Transform.glsl"

#pragma pass
#pragma colorwrite Off

#pragma vertex
void main() {
    gl_Position = ObjectToClip(inPosition);
}

#pragma fragment
void main() {}
