/*
 * Tints a player's marker and keeps it flat on the ice beneath him. The free functions find the
 * marker among his children and only store the tint and the active flag. The marker's own late
 * update then hands that tint to the renderer fetched on creation.
 */
#include "players/object_highlighter.h"

#include "engine/core/type_table.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "players/player.h"

namespace HockeyBase {

ENGINE_TYPE(ObjectHighlighter, Engine::Component)
    .Field("tint", &ObjectHighlighter::tint)
    .Field("yPlane", &ObjectHighlighter::yPlane);

namespace {

// Inactive children are searched too, because a marker that was put away has to be found again to
// be shown.
ObjectHighlighter* HighlightOf(const Player& player) {
    return player.Object().GetComponentInChildren<ObjectHighlighter>(Engine::Inactive::Include);
}

}  // namespace

void HighlightPlayer(const Player& player, bool active, Engine::Color tint) {
    ObjectHighlighter* highlight = HighlightOf(player);
    if (!highlight) return;
    highlight->tint = tint;
    highlight->Object().SetActive(active);
}

Engine::Renderer* HighlightRendererOf(const Player& player) {
    const ObjectHighlighter* highlight = HighlightOf(player);
    return highlight ? highlight->Object().GetComponentInChildren<Engine::Renderer>(
                           Engine::Inactive::Include)
                     : nullptr;
}

bool ObjectHighlighter::IsOffscreenPlayerHighlight() const {
    return Object().Parent() == nullptr;
}

void ObjectHighlighter::OnCreate() {
    _renderer = Object().GetComponent<Engine::Renderer>();
}

// Late, so that a marker shown or tinted during the updates is right in that same frame.
void ObjectHighlighter::LateUpdate() {
    // The tint goes out before the parent check, so a marker without a parent is coloured as well.
    _propertyBlock.SetColor("_Tint", tint);
    _renderer->SetPropertyBlock(_propertyBlock);
    if (IsOffscreenPlayerHighlight()) return;

    static const Engine::Quaternion kFlat = Engine::FromEuler(90, 0, 0);
    const Engine::Vector3 above = Object().Parent()->Position();
    // Only x and z follow the parent; a parent that leans or leaves the ice neither tilts nor
    // lifts the marker.
    Object().SetPose({above.x, yPlane, above.z}, kFlat);
}

}  // namespace HockeyBase
