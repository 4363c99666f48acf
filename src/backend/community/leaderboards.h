#pragma once

#include <string>
#include <vector>

#include "backend/cloud/save_game.h"
#include "backend/core/token.h"

namespace Backend {

class ContentNode;

struct LeaderboardDefinition {
    static LeaderboardDefinition Read(const ContentNode& node);

    std::string id;
    std::vector<std::string> members;  ///< the sub-names of a collection; none for a single board
    int32_t top = 0, around = 0;       ///< rows shown at the top, and on each side of the user's
};

struct Score {
    std::string id;  ///< the user's
    double value = 0;
    int64_t context = 0;
    bool sent = true;
    int64_t rank = 0;
};

/// The cloud's score tables. A board is a token with the sub-name as its scope.
class Leaderboards {
public:
    Leaderboards(Context& context, SaveGame& saves);

    /// Highest first, with the user's own score even if it has not been sent yet.
    std::vector<Score> Ranked(const Token& board) const;
    void Post(const Token& board, double value, int64_t context);
    /// Sends the scores that wait. Needs a connection.
    void Exchange();

private:
    Context& _context;
    SaveGame& _saves;
};

}  // namespace Backend
