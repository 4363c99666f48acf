#pragma queue transparent
#pragma blend additive
#pragma cull off
#pragma depth_write off
#include "tinted_texture.glsl"
