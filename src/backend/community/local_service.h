#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/api/social.h"
#include "backend/core/context.h"

namespace Backend {

class ContentNode;

struct LocalServiceContent {
    /// Somebody whom every player knows on the service.
    struct Regular {
        std::string id, name;
        std::map<std::string, int32_t> scores;  ///< by leaderboard id
    };

    static LocalServiceContent Read(const ContentNode& node);

    std::string playerName;
    std::map<std::string, std::string> titles;  ///< by leaderboard or achievement id, or page name
    std::vector<Regular> regulars;
};

/// The one platform social service of a desktop. Like a platform's, it belongs to the device and
/// not to the cloud account.
class LocalService {
public:
    using State = Api::AuthenticationStatus;
    /// The game's names with their ids on this service, in the game's order.
    struct Mapping {
        std::string id, serviceId;
    };
    struct Standing {
        int32_t rank = 0, score = 0;
        int64_t context = 0;
        std::string name;
        bool isPlayer = false;
    };

    explicit LocalService(Context& context) : _context(context) {}

    State GetState() const { return _state; }
    bool IsSignedIn() const { return _state == State::Authenticated; }
    void SignIn(bool userInitiated);
    void SignOut();

    int32_t Progress(const std::string& achievement) const;
    void Advance(const std::string& achievement, int32_t percent);
    void Submit(const std::string& leaderboard, int32_t score, int64_t context);
    /// Best first; empty for an unknown leaderboard.
    std::vector<Standing> Standings(const std::string& leaderboard) const;

    void ShowAchievements();
    /// All of them for an empty name.
    void ShowLeaderboards(const std::string& only);

    std::vector<Mapping> leaderboards, achievements;
    bool initialised = false;
    std::optional<Instant> screenshotTakenAt;

private:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    void Become(State state);
    std::string TitleOf(const std::string& id) const;
    void Show(const std::string& title, Rows rows);

    Context& _context;
    State _state = State::NotAuthenticated;
};

}  // namespace Backend
