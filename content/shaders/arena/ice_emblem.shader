#include "ice_paint.glsl"
#define OPAQUE
#include "tinted_texture.glsl"
