#pragma once

#include "bake/model/mesh_builder.h"

namespace Bake::Figures {

enum class Beard { None, Short, Long };
enum class HairStyle { Crop, Parting, Flow, Curls };

constexpr int kFaceCount = 4;
constexpr int kBeardCount = 3;
constexpr int kHairStyleCount = 4;

/// How one face departs from the average; 1 is the average.
struct FaceShape {
    float Jaw = 1.0f;
    float Chin = 1.0f;
    float NoseLength = 1.0f;
    float NoseWidth = 1.0f;
    float Lips = 1.0f;
};

/// The skin atlas has a column for each face and a row for each beard, then a row of hair.
/// A cell shows the head from the front: 0.2 m across, and 0.25 m up from 0.06 m below the bone.
UvRect FaceCell(int face, Beard beard);

/// A head with ears and neck. A vertex's colour is that of its hair, and its alpha is its light.
MeshBuilder BuildHead(const FaceShape& shape, int face, Beard beard, glm::vec3 hairColour,
                      int level);
/// Fits every head, and fits under the helmet.
MeshBuilder BuildHair(HairStyle style, glm::vec3 hairColour, int level);

}  // namespace Bake::Figures
