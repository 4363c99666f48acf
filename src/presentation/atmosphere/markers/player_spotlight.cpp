/*
 * Follows the player's spine across the ice while shown; the renderer's enabled flag is the only
 * record of whether it is.
 */
#include "presentation/atmosphere/markers/player_spotlight.h"

#include "engine/core/type_table.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "players/player.h"

namespace HockeyBase {

ENGINE_TYPE(PlayerSpotlight, Engine::Component);

void PlayerSpotlight::OnCreate() {
    _meshRenderer = Object().GetComponent<Engine::Renderer>();
    _player = Object().GetComponentInParent<Player>();
    Show(false);
}

void PlayerSpotlight::Show(bool shown) {
    if (_meshRenderer) _meshRenderer->SetEnabled(shown);
}

void PlayerSpotlight::Update() {
    if (!_meshRenderer->IsEnabled() || !_player->SpineTransform) return;
    // Multiplying by (1, 0, 1) removes the height: a spine at (3, 1.2, 5) puts the light at (3, 0,
    // 5).
    Object().SetPosition(_player->SpineTransform->Position() * Engine::Vector3(1, 0, 1));
}

PlayerSpotlight* SpotlightOf(const Player& player) {
    return player.Object().GetComponentInChildren<PlayerSpotlight>(Engine::Inactive::Include);
}

}  // namespace HockeyBase
