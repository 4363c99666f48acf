/*
 * Keeps the counts and times behind the rating prompt in memory and writes them to the preferences
 * after each counted event. Construction loads the saved values, and HandleNewSession then counts
 * the session and deals with a change of version. Update, called every frame, finds later sessions
 * by the gap between frames.
 */
#include "online/rate_and_share/rate_and_share_stats.h"

#include "engine/scene/application.h"
#include "engine/serial/preferences.h"
#include "sdk/community/device/timing.h"

namespace WexmoorGames::RateAndShare {

namespace Preferences = Engine::Preferences;

RateAndShareStats::RateAndShareStats() {
    LoadStats();
    // Both start at the same moment, so the first Update does not take the time before launch for
    // a gap.
    _sessionStartTimestamp = _lastFrameUpdateTimestamp = Now();
}

int64_t RateAndShareStats::Now() {
    return Tolvane::Device::Timing::SecondsSince2001Epoch();
}

std::string RateAndShareStats::VersionNumber() {
    return std::string(Engine::Application::kVersion);
}

int64_t RateAndShareStats::ReadInt64(std::string_view key, int64_t fallback) {
    const std::string low = std::string(key) + "_l", high = std::string(key) + "_h";
    if (!Preferences::Has(low)) return fallback;
    const auto lowBits = static_cast<uint32_t>(Preferences::GetInt(low));
    // The halves go through uint32_t so that a negative int32 is not sign-extended. For 4294967295
    // the low half is stored as -1 and the high as 0, and the cast restores 0xFFFFFFFF.
    return static_cast<int64_t>(
        (static_cast<uint64_t>(static_cast<uint32_t>(Preferences::GetInt(high))) << 32) | lowBits);
}

void RateAndShareStats::WriteInt64(std::string_view key, int64_t value) {
    Preferences::SetInt(std::string(key) + "_l",
                        static_cast<int32_t>(static_cast<uint32_t>(value)));
    Preferences::SetInt(std::string(key) + "_h", static_cast<int32_t>(value >> 32));
}

bool RateAndShareStats::LoadStats() {
    const int64_t now = Now();
    _sessionCount = ReadInt64("zq_sessioncount", 0);
    _updateCount = ReadInt64("zq_updatecount", 0);
    _customEventCount = ReadInt64("zq_customeventcount", 0);
    // On a first run the install time is now; it becomes lasting at the next SaveStats.
    _installTimestamp = ReadInt64("zq_installtimestamp", now);
    _updateTimestamp = ReadInt64("zq_updatetimestamp", now);
    // Falling back to the running version keeps a first run from being counted as an update.
    _lastSavedVersionNumber = Preferences::GetString("zq_versionnumber", VersionNumber());
    // Zero means never shown, so the time since the last prompt counts from 2001 and passes any
    // ordinary minimum.
    _promptLastShownTimestamp = ReadInt64("zq_promptshowntimestamp", 0);
    _promptedCount = Preferences::GetInt("zq_promptcount", 0);
    _ratedThisVersion = Preferences::GetInt("zq_ratedthisversion", 0);
    return true;
}

bool RateAndShareStats::SaveStats() {
    _lastSavedVersionNumber = VersionNumber();
    WriteInt64("zq_sessioncount", _sessionCount);
    WriteInt64("zq_updatecount", _updateCount);
    WriteInt64("zq_customeventcount", _customEventCount);
    WriteInt64("zq_installtimestamp", _installTimestamp);
    WriteInt64("zq_updatetimestamp", _updateTimestamp);
    Preferences::SetString("zq_versionnumber", _lastSavedVersionNumber);
    WriteInt64("zq_promptshowntimestamp", _promptLastShownTimestamp);
    Preferences::SetInt("zq_promptcount", _promptedCount);
    Preferences::SetInt("zq_ratedthisversion", _ratedThisVersion);
    return true;
}

void RateAndShareStats::HandleNewSession() {
    ++_sessionCount;
    // This must precede SaveStats, which overwrites the saved version with the running one. A new
    // version gets a fresh allowance of prompts and may be rated again.
    if (VersionNumber() != _lastSavedVersionNumber) {
        ++_updateCount;
        _updateTimestamp = Now();
        _promptedCount = 0;
        _ratedThisVersion = 0;
    }
    SaveStats();
}

void RateAndShareStats::Update() {
    const int64_t now = Now();
    // A gap of exactly 300 seconds is still the same session, and a clock set back gives a
    // negative gap, which starts none.
    if (now - _lastFrameUpdateTimestamp > kMinTimeBetweenSessionsSeconds) HandleNewSession();
    _lastFrameUpdateTimestamp = now;
}

void RateAndShareStats::HandleIncrementCustomEvent() {
    ++_customEventCount;
    SaveStats();
}

void RateAndShareStats::HandlePromptShown() {
    ++_promptedCount;
    _promptLastShownTimestamp = Now();
    SaveStats();
}

void RateAndShareStats::HandleRatedApp() {
    _ratedThisVersion = 1;
    _promptLastShownTimestamp = Now();
    SaveStats();
}

}  // namespace WexmoorGames::RateAndShare
