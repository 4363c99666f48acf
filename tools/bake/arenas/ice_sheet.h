#pragma once

#include "bake/model/mesh_builder.h"
#include "bake/picture/picture.h"

namespace Bake {

/// The ice, lit brightest down the middle and shaded at the foot of the boards.
MeshBuilder IceSurface();
/// Lines, circles, spots and creases, as strips wider than their paint: u is the distance from
/// the stroke's middle and v its half width, from which the shader draws a smooth edge.
MeshBuilder IceMarkings();
/// The centre emblem and the sponsors' names, from the dressing sheet.
MeshBuilder IceEmblems();
/// Tiles. Red is cloudiness, green a few fresh skate marks, blue a whole period's.
Picture IceWear();

}  // namespace Bake
