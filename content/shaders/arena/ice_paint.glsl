// Paint lies under the surface: multiplying the ice keeps its tint, wear and reflections.
#pragma queue transparent-200
#pragma blend multiply
#pragma cull off
#pragma depth_write off
#pragma depth_bias -1
