#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#include "tinted_texture.glsl"
