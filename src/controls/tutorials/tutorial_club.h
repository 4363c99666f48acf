#pragma once

#include "engine/core/answered.h"

namespace WexmoorGameControls {

class TutorialProgressData;

/// What the tutorials inside a match ask of the user's club, which keeps their log and saves it.
/// The club answers; with no club, as in a match that the tools start, there is no log.
class TutorialClub : public Engine::Answered<TutorialClub> {
public:
    virtual ~TutorialClub() = default;

    /// The club's log, or null while there is no club.
    virtual TutorialProgressData* Log() const { return nullptr; }
    /// Stores the club, and its log with it.
    virtual void Save() const {}
};

}  // namespace WexmoorGameControls
