#pragma once

#include <string_view>

#include "presentation/atmosphere/renderer_list.h"

namespace HockeyBase {

/// Lets a tournament put its own adverts on the boards.
class AdBoardTextureSwap : public Engine::Component {
public:
    RendererList AdBoards;
    RendererList ScrollingAdBoards;

    /// Does nothing if there is no such texture.
    void SetAdBoardTexture(std::string_view textureName);

    /// Takes the adverts of the match generator that is loading this stadium, if it has any.
    void OnStart() override;
};

}  // namespace HockeyBase
