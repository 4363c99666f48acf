#define DIMMING 0.45
#include "skin.glsl"
