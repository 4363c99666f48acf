#pragma once

#include "controls/input/game_controls.h"

namespace WexmoorGameControls {

/// Keeps in the club's tutorial log which hints the user has seen. They reach storage with the
/// club's next save.
class GameControlsData : public WexmoorGameControls::GameControlsAbstractSerializer {
public:
    static std::string GetTutorialName(const std::string& tutorialPanelName) {
        return "match" + tutorialPanelName;
    }

    bool Load(WexmoorGameControls::GameControls& gameControls) override;
    bool Save(WexmoorGameControls::GameControls& gameControls) override;
};

}  // namespace WexmoorGameControls
