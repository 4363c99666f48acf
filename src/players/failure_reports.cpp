#include "players/failure_reports.h"

namespace HockeyBase {

namespace {

/// Set once, before the first match, so it belongs to the process and not to one application.
FailureReports::Answer& TheAnswer() {
    static FailureReports::Answer answer = nullptr;
    return answer;
}

}  // namespace

FailureReports::Answering::Answering(Answer answer) {
    TheAnswer() = answer;
}

void FailureReports::Report(const std::string& failure) {
    if (const Answer answer = TheAnswer()) answer(failure);
}

}  // namespace HockeyBase
