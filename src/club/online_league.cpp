#include "club/online_league.h"

namespace Club {

namespace {

/// Set once at start-up, so it belongs to the process and not to one application.
OnlineLeague*& TheAnswer() {
    static OnlineLeague* answer = nullptr;
    return answer;
}

}  // namespace

OnlineLeague::Answering::Answering(OnlineLeague& answer) {
    TheAnswer() = &answer;
}

OnlineLeague& OnlineLeague::Get() {
    static OnlineLeague none;
    OnlineLeague* answer = TheAnswer();
    return answer ? *answer : none;
}

}  // namespace Club
