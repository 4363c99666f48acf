#include "shell/active_mode.h"

namespace Shell {

namespace {

/// Set once at start-up, so it belongs to the process and not to one application.
ActiveMode*& TheAnswer() {
    static ActiveMode* answer = nullptr;
    return answer;
}

}  // namespace

ActiveMode::Answering::Answering(ActiveMode& answer) {
    TheAnswer() = &answer;
}

ActiveMode& ActiveMode::Get() {
    static ActiveMode none;
    ActiveMode* answer = TheAnswer();
    return answer ? *answer : none;
}

}  // namespace Shell
