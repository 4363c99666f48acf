#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/analytics.h"
#include "backend/cloud/save_game.h"

namespace Backend {

/// Batches analytics events and "sends" them to analytics.log in the data folder.
class Analytics {
public:
    using Urgency = Api::MessageUrgencyLevel;

    Analytics(Context& context, SaveGame& saves) : _context(context), _saves(saves) {}

    bool IsEnabled() const { return !_context.settings.Number(kDisabledKey); }
    void SetEnabled(bool enabled);
    void Record(const std::string& line, Urgency urgency = Urgency::Medium);
    void Tick(float elapsedSeconds);
    void Send();

    /// Where each registered name appears in the reports, by table and name.
    std::map<std::pair<std::string, std::string>, std::string> registered;
    std::optional<std::string> openSnapshot;
    float sendInterval = 30;  ///< seconds
    Urgency sendsAtOnceFrom = Urgency::Critical;

private:
    static constexpr std::string_view kDisabledKey = "analyticsDisabled";

    Context& _context;
    SaveGame& _saves;
    std::vector<std::pair<Instant, std::string>> _batch;
    float _secondsWaited = 0;
};

}  // namespace Backend
