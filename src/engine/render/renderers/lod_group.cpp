/*
 * Picks one level of detail for a view by the group's height on screen, and hides the renderers of
 * the other levels through a flag on each. The flag holds only the latest choice, so Choose has to
 * run again before each view. The size comes from bounds in the object's own space, measured once
 * and kept until RecalculateBounds.
 */
#include "engine/render/renderers/lod_group.h"

#include <algorithm>

#include "engine/core/type_table.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Without the room that a skinned mesh keeps for its poses.
Bounds TightWorldBounds(const Renderer& renderer) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    return skinned ? skinned->LocalBounds().Transformed(skinned->Object().LocalToWorld())
                   : renderer.WorldBounds();
}

float Largest(Vector3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

ENGINE_TYPE(LodLevel).Field("Height", &LodLevel::Height).Field("Renderers", &LodLevel::Renderers);
ENGINE_TYPE(LodGroup, Component).Field("Levels", &LodGroup::Levels);

const Bounds& LodGroup::LocalBounds() const {
    if (_localBounds) return *_localBounds;

    const Matrix4 worldToLocal = glm::inverse(Object().LocalToWorld());
    for (const LodLevel& level : Levels) {
        for (const Renderer* renderer : level.Renderers) {
            if (!renderer) continue;
            const Bounds part = TightWorldBounds(*renderer).Transformed(worldToLocal);
            if (!_localBounds) _localBounds = part;
            _localBounds->Include(part.Min());
            _localBounds->Include(part.Max());
        }
    }
    // Without renderers the default bounds are stored, so that later calls do not search the
    // levels again.
    if (!_localBounds) _localBounds.emplace();
    return *_localBounds;
}

std::size_t LodGroup::LevelFor(const View& view) const {
    const Bounds& bounds = LocalBounds();
    const float size = Largest(bounds.Size()) * Largest(Object().WorldScale());
    const float height =
        view.RelativeHeight(Object().TransformPoint(bounds.center), size) * Quality().LodBias;

    // With heights of 0.3 and 0.01, a height of 0.1 stops at level 1, while 0.005 runs on to 2,
    // which shows nothing.
    std::size_t level = 0;
    while (level < Levels.size() && height < Levels[level].Height) ++level;
    // This also catches a group without levels, for which the size minus 1 below would wrap round.
    if (level == Levels.size()) return level;
    const auto finestAllowed = static_cast<std::size_t>(std::max(Quality().MaximumLodLevel, 0));
    return std::min(std::max(level, finestAllowed), Levels.size() - 1);
}

void LodGroup::ShowOnly(std::size_t shown) {
    const auto setHidden = [](const LodLevel& level, bool isHidden) {
        for (Renderer* renderer : level.Renderers) {
            if (renderer) renderer->_isHiddenByLod = isHidden;
        }
    };
    // Hiding comes first, so a renderer listed in several levels stays visible if the shown level
    // has it.
    for (const LodLevel& level : Levels) setHidden(level, true);
    if (shown < Levels.size()) setHidden(Levels[shown], false);
}

void LodGroup::OnEnable() {
    RenderWorld::Get().lodGroups.push_back(this);
}

void LodGroup::OnDisable() {
    std::erase(RenderWorld::Get().lodGroups, this);
    // Leaves the finest level showing, not whatever the last view chose.
    ShowOnly(0);
}

}  // namespace Engine
