/*
 * Draws a light beam with one tube mesh and one material that the beams of an application share.
 * Submit puts the beam's own colour, radii, length and fade into its property block, so neither
 * the mesh nor the material changes from beam to beam. The bounds and the drawn shape both take
 * their far radius from EndRadius, which keeps them in step.
 */
#include "engine/render/renderers/light_cone.h"

#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/shader.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// An open tube of radius and length 1, which the shader widens into each cone.
struct SharedCone {
    static constexpr std::uint32_t kSides = 16;

    SharedCone() {
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / kSides;
            mesh.Positions.emplace_back(std::cos(angle), std::sin(angle), 0);
            mesh.Positions.emplace_back(std::cos(angle), std::sin(angle), 1);
            const std::uint32_t here = 2 * side;
            // The last side joins up with the first: for side 15, here is 30 and next wraps round
            // to 0.
            const std::uint32_t next = 2 * ((side + 1) % kSides);
            mesh.Indices.insert(mesh.Indices.end(),
                                {here, next, here + 1, next, next + 1, here + 1});
        }
    }

    Mesh mesh;
    Material material{Shader::Find("light_cone")};
};

}  // namespace

ENGINE_TYPE(LightCone, Renderer)
    .Field("Color", &LightCone::BeamColor)
    .Field("Intensity", &LightCone::Intensity)
    .Field("Length", &LightCone::Length)
    .Field("Angle", &LightCone::Angle)
    .Field("SourceRadius", &LightCone::SourceRadius)
    .Field("Dust", &LightCone::Dust)
    .Field("FadeDistances", &LightCone::FadeDistances);

// Angle spans the whole beam, so half of it opens to each side: length 15, angle 20 and source
// radius 0.1 give 0.1 + 15 * tan(10 degrees), about 2.74.
float LightCone::EndRadius() const {
    return SourceRadius + Length * std::tan(0.5f * Angle * kDegToRad);
}

Bounds LightCone::WorldBounds() const {
    const float radius = EndRadius();
    return Bounds::FromMinMax({-radius, -radius, 0}, {radius, radius, Length})
        .Transformed(Object().LocalToWorld());
}

void LightCone::Submit(DrawList& list) {
    _shape.SetColor("_Color", (BeamColor * Intensity).WithAlpha(1));
    _shape.SetVector("_Shape", Vector3(SourceRadius, EndRadius(), Length));
    _shape.SetVector("_Fade", Vector3(FadeDistances, 0));
    _shape.SetFloat("_Dust", Dust);
    const SharedCone& cone = PerApplication<SharedCone>();
    list.Add({&cone.mesh, cone.mesh.SubMesh(0), &cone.material, &_shape, Object().LocalToWorld()});
}

}  // namespace Engine
