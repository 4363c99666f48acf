#pragma once

#include <string>

namespace HockeyBase {

/// Where the players, and the menus, tell of something that should have been there and was not,
/// and that they went on without. The game's analytics answer, once at start-up; a match without
/// them, as in a simulation, plays the same and the failure goes untold.
class FailureReports {
public:
    using Answer = void (*)(const std::string& failure);

    /// Answers every report from now on, in place of any answer before.
    struct Answering {
        explicit Answering(Answer answer);
    };

    static void Report(const std::string& failure);
};

}  // namespace HockeyBase
