/*
 * Ranks the scores of a board and carries the current user's scores from the device to the cloud.
 * Post writes to a table on the device, Ranked lays that user's waiting rows over the cloud's, and
 * Exchange moves them to the cloud and deletes them locally.
 */
#include "backend/community/leaderboards.h"

#include <cmath>

#include "backend/content/content_node.h"

namespace Backend {

namespace {

// The device has the same table as the cloud, for the scores that it has not sent yet.
constexpr const char* kRead =
    "SELECT user, score, context FROM scores WHERE board = ? AND member = ?";
// The values follow the column order of both tables: board, member, user, score, context. A later
// score replaces the earlier one even if it is lower.
constexpr const char* kWrite = "INSERT OR REPLACE INTO scores VALUES (?, ?, ?, ?, ?)";

}  // namespace

LeaderboardDefinition LeaderboardDefinition::Read(const ContentNode& node) {
    LeaderboardDefinition board{
        node.Required("id").Text(), {}, node["top"].Count(10), node["around"].Count(2)};
    // A score's token joins the board's id and the sub-name with a line break and is split at the
    // first one, so a break within the id would cut it short.
    if (board.id.find('\n') != board.id.npos) node.Fail("an id is one line");
    for (const ContentNode& member : node["members"].Children())
        board.members.push_back(member.Text());
    return board;
}

Leaderboards::Leaderboards(Context& context, SaveGame& saves) : _context(context), _saves(saves) {
    _context.cloud.Define(R"(
        CREATE TABLE IF NOT EXISTS scores (
            board, member, user REFERENCES members ON DELETE CASCADE, score, context,
            PRIMARY KEY (board, member, user)) WITHOUT ROWID;
    )");
    _context.local.Define(R"(
        CREATE TABLE IF NOT EXISTS scores (
            board, member, user, score, context, PRIMARY KEY (board, member, user)) WITHOUT ROWID;
    )");
}

std::vector<Score> Leaderboards::Ranked(const Token& board) const {
    std::vector<Score> scores;
    for (const Row& row : _context.cloud.Query(kRead, {board.id, board.scope}))
        scores.push_back({row.Text(0), row.Real(1), row.Integer(2)});
    for (const Row& row : _context.local.Query(kRead, {board.id, board.scope})) {
        // The device's table can hold rows of other users, who are not shown from here.
        if (row.Text(0) != _saves.User()) continue;
        // The waiting score takes the place of the cloud's, so the user appears once. The false
        // marks it as not sent yet.
        std::erase_if(scores, [&](const Score& score) { return score.id == row.Text(0); });
        scores.push_back({row.Text(0), row.Real(1), row.Integer(2), false});
    }
    std::ranges::sort(scores, [](const Score& a, const Score& b) {
        // The swapped values sort downwards while the ids sort upwards. Equal scores thus have a
        // fixed order and still get different ranks: 90 for "ann", 90 for "bob" and 70 become
        // ranks 1, 2 and 3.
        return std::tie(b.value, a.id) < std::tie(a.value, b.id);
    });
    for (int64_t rank = 0; Score & score : scores) score.rank = ++rank;
    return scores;
}

void Leaderboards::Post(const Token& board, double value, int64_t context) {
    // A NaN would break the ordering that the sort in Ranked depends on, so values that are not
    // finite are dropped silently.
    if (std::isfinite(value))
        _context.local.Run(kWrite, {board.id, board.scope, _saves.User(), value, context});
}

void Leaderboards::Exchange() {
    const std::string& user = _saves.User();
    for (const Row& row : _context.local.Query(
             "SELECT board, member, score, context FROM scores WHERE user = ?", {user})) {
        // The cloud is written before the local row goes. If the work stops in between, the row is
        // sent again and replaces itself.
        _context.cloud.Run(kWrite, {row.Text(0), row.Text(1), user, row.Real(2), row.Integer(3)});
        _context.local.Run("DELETE FROM scores WHERE board = ? AND member = ? AND user = ?",
                           {row.Text(0), row.Text(1), user});
        // Raised after the deletion, so a score that a handler posts to the same board is kept for
        // the next Exchange.
        _context.events.Raise(EventID::Cloud_OnLeaderboardUpdated,
                              TokenFor(Kind::Leaderboard, row.Text(0), 0, row.Text(1)));
    }
}

}  // namespace Backend
