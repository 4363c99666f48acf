#define OPAQUE
#include "tinted_texture.glsl"
