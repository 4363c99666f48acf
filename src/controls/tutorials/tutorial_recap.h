#pragma once

#include "controls/tutorials/tutorial_base.h"

namespace WexmoorGameControls {

/// Repeats the faceoff lesson: in the user's first real match, and for a club in the lowest tier
/// whenever several faceoffs in a row were mistimed.
class TutorialRecap : public TutorialBase {
public:
    /// Raised before a repeat, but not for the first match's lesson.
    Engine::Event<> OnTutorialRecapTriggeredFaceoff;

private:
    void OnStart() override;
    void OnFaceOffEnded();
    void ProcessFaceoffFailed();
    Engine::Routine TriggerFaceoffTutorial(bool firstMatch);

    int _consecutiveLostFaceOffCount = 0;
};

}  // namespace WexmoorGameControls
