#pragma once

#include "controls/input/game_controls.h"

namespace WexmoorGameControls {

/// Keeps in the club's tutorial log which hints the user has seen. They reach storage with the
/// club's next save.
class GameControlsData : public GameControlsAbstractSerializer {
public:
    static std::string GetTutorialName(const std::string& tutorialPanelName) {
        return "match" + tutorialPanelName;
    }

    bool Load(GameControls& gameControls) override;
    bool Save(GameControls& gameControls) override;
};

}  // namespace WexmoorGameControls
