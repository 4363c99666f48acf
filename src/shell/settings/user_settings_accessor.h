#pragma once

#include "engine/core/per_application.h"

/// The one way to the user's settings.
class UserSettingsAccessor {
public:
    static UserSettingsAccessor& Instance() {
        return Engine::PerApplication<UserSettingsAccessor>();
    }

    bool SoundOn() const { return _soundOn; }
    void SetSoundOn(bool on) { _soundOn = on; }

private:
    bool _soundOn = true;
};
