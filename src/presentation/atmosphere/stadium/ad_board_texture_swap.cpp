/*
 * Loads a texture by name and puts it on both the fixed and the scrolling boards; the name comes
 * from the scene's match generator at start, or from a caller of SetAdBoardTexture.
 */
#include "presentation/atmosphere/stadium/ad_board_texture_swap.h"

#include "engine/content/resources.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scenes.h"
#include "match/match_generator.h"

namespace HockeyBase {

ENGINE_TYPE(AdBoardTextureSwap, Engine::Component)
    .Field("AdBoards", &AdBoardTextureSwap::AdBoards)
    .Field("ScrollingAdBoards", &AdBoardTextureSwap::ScrollingAdBoards);

void AdBoardTextureSwap::OnStart() {
    if (const MatchGenerator* generator = Engine::Scenes::FindComponent<MatchGenerator>())
        SetAdBoardTexture(generator->AdBoardTextureName);
}

void AdBoardTextureSwap::SetAdBoardTexture(std::string_view textureName) {
    if (textureName.empty()) return;
    const auto texture = Engine::Resources::Load<Engine::Texture>(textureName);
    // Returning before the loop leaves the boards with the adverts they already show.
    if (!texture) return;
    // Pointers keep the braces from copying both lists.
    for (const RendererList* boards : {&AdBoards, &ScrollingAdBoards}) {
        for (Engine::Renderer* board : *boards) board->OwnMaterial()->SetMainTexture(texture);
    }
}

}  // namespace HockeyBase
