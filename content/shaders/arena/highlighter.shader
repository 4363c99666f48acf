#pragma queue transparent-20
#pragma blend alpha
#pragma cull off
#pragma depth_write off
#pragma depth_bias -2
#include "tinted_texture.glsl"
