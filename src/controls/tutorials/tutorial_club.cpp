#include "controls/tutorials/tutorial_club.h"

namespace WexmoorGameControls {

namespace {

/// Set once, before the first match, so it belongs to the process and not to one application.
const TutorialClub*& TheAnswer() {
    static const TutorialClub* answer = nullptr;
    return answer;
}

}  // namespace

TutorialClub::Answering::Answering(const TutorialClub& answer) {
    TheAnswer() = &answer;
}

const TutorialClub& TutorialClub::Answer() {
    static const TutorialClub unanswered;
    return TheAnswer() ? *TheAnswer() : unanswered;
}

}  // namespace WexmoorGameControls
