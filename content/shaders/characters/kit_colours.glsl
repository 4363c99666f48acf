// The picture is a mask: green takes the base colour, red the second colour, and blue is white.
uniform vec4 _ColorSwapG;  // = 1 1 1 1
uniform vec4 _ColorSwapR;  // = 1 1 1 1

vec3 KitColour(vec3 mask) {
    // A little of the cloth always shows, so that a black kit keeps its form.
    return max(mask.g * _ColorSwapG.rgb + mask.r * _ColorSwapR.rgb + mask.b, 0.07 * (mask.g + mask.r));
}
