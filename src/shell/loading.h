#pragma once

#include "engine/scene/component.h"

/// The screen that covers scene changes and the building of a match.
class Loading : public Engine::Component {
public:
    Engine::Event<> OnLoadingScreenShow;
    Engine::Event<> OnLoadingScreenHide;

    void ShowLoadingScreen();
    void HideLoadingScreen();
};
