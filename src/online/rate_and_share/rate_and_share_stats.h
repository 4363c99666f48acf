#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace WexmoorGames::RateAndShare {

/// How long and how often the game has been played, and when the rating prompt last showed: the
/// criteria of the prompt. Kept in the preferences; times are seconds since 2001 in UTC.
class RateAndShareStats {
public:
    static constexpr int64_t kMinTimeBetweenSessionsSeconds = 300;

    RateAndShareStats();

    bool LoadStats();
    bool SaveStats();
    void HandleNewSession();
    /// A gap of more than five minutes between two frames, as after a while in the background, is
    /// a new session.
    void Update();
    void HandleIncrementCustomEvent();
    void HandlePromptShown();
    void HandleRatedApp();
    static std::string VersionNumber();
    static int64_t Now();

    bool HasRatedThisVersion() const { return _ratedThisVersion == 1; }
    int64_t SessionCount() const { return _sessionCount; }
    int64_t UpdateCount() const { return _updateCount; }
    int64_t CustomEventCount() const { return _customEventCount; }
    int PromptCount() const { return _promptedCount; }
    int64_t SecondsSincePromptShown() const { return Now() - _promptLastShownTimestamp; }
    int64_t SecondsSinceInstall() const { return Now() - _installTimestamp; }
    int64_t SecondsSinceSessionStart() const { return Now() - _sessionStartTimestamp; }
    int64_t SecondsSinceUpdate() const { return Now() - _updateTimestamp; }

    /// An int64 as two int32 preferences, key + "_l" and key + "_h".
    static int64_t ReadInt64(std::string_view key, int64_t fallback);
    static void WriteInt64(std::string_view key, int64_t value);

private:
    int64_t _sessionCount = 0, _installTimestamp = 0, _updateCount = 0, _updateTimestamp = 0;
    std::string _lastSavedVersionNumber;
    int64_t _customEventCount = 0, _promptLastShownTimestamp = 0;
    int _promptedCount = 0, _ratedThisVersion = 0;
    int64_t _sessionStartTimestamp = 0, _lastFrameUpdateTimestamp = 0;
};

}  // namespace WexmoorGames::RateAndShare
