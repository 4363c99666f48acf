#pragma once

#include <string>

#include "engine/core/ref.h"
#include "presentation/cinematics/templated_clip.h"

namespace HockeyBase {

class MatchPresenter;

/// Is bound to the `MatchPresenter`.
class UIEventPlayableTrack : public Engine::TimelineTrack {};

/// Shows the panel that listens to this name for as long as its clip plays.
class UIEventPlayableBehaviour : public Engine::PlayableBehaviour {
public:
    std::string EventName;

    void ProcessFrame(Engine::Component* binding) override;
    void OnPause() override;

private:
    Engine::Ref<MatchPresenter> _presenter;
};

class UIEventPlayableClip : public TemplatedClip<UIEventPlayableBehaviour> {};

}  // namespace HockeyBase
