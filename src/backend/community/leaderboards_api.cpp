/*
 * Gives the game handles to leaderboards and to single scores on them. A score handle holds the
 * user, the view and the board but no value, so each question about its value or rank builds the
 * ranking again and answers for the present moment. The two views, global and among friends, share
 * one ranking, from which the second drops strangers and numbers the rest anew. Posting goes to
 * the Leaderboards object of the Device.
 */
#include "backend/api/leaderboards.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

/// A score's token has the user as its id, the view as its number and "name\nsub-name" as its
/// scope.
enum View : int64_t { kGlobal, kAmongFriends };

template <class Body>
auto WithDefinition(Handle board, Body body) {
    return EnterWith(
        board, Kind::Leaderboard,
        [](Device& device, const Token& token) {
            // Only the id counts here, so all sub-names of a collection share one definition with
            // the same row counts.
            return WithId(device.context.content.leaderboards, token.id);
        },
        body);
}

// The view is a plain int64_t because WithScore passes it on from the number of a token.
std::vector<Score> Ranked(Handle board, int64_t view) {
    return Enter(board, Kind::Leaderboard, [&](Device& device, const Token& token) {
        std::vector<Score> scores = device.leaderboards.Ranked(token);
        if (view == kGlobal) return scores;
        // The user is not among their own friends' ids as far as this test is concerned, so they
        // are kept explicitly.
        std::erase_if(scores, [&](const Score& score) {
            return score.id != device.saves.User() && !device.friends.IsFriend(score.id);
        });
        // Ranks are closed up after the removal: users at the global ranks 3, 8 and 20 become 1, 2
        // and 3.
        for (int64_t rank = 0; Score & score : scores) score.rank = ++rank;
        return scores;
    });
}

std::optional<Score> ScoreOf(Handle board, int64_t view, const std::string& user) {
    const std::vector<Score> scores = Ranked(board, view);
    const Score* score = WithId(scores, user);
    return score ? std::optional(*score) : std::nullopt;
}

// Enter is nested here, as ScoreOf reaches it again through Ranked, so Enter has to allow that.
std::optional<Score> MyScore(Handle board, View view) {
    return Enter([&](Device& device) { return ScoreOf(board, view, device.saves.User()); });
}

Handle ScoreToken(Handle board, View view, const std::optional<Score>& score) {
    // The token is read only when there is a score, and then the score came from this same board.
    const Token* token = AsToken(board, Kind::Leaderboard);
    return score ? TokenFor(Kind::Score, score->id, view, token->id + "\n" + token->scope)
                 : nullptr;
}

template <class Body>
auto WithScore(Handle score, Body body) {
    const auto find = [](Device&, const Token& token) {
        // The scope "race\nweek" becomes the board "race" with the sub-name "week". A single board
        // has nothing after the break, which gives back its empty scope. The split is at the first
        // break, so a break in a sub-name does no harm.
        const size_t split = token.scope.find('\n');
        return ScoreOf(TokenFor(Kind::Leaderboard, token.scope.substr(0, split), 0,
                                token.scope.substr(split + 1)),
                       token.number, token.id);
    };
    return EnterWith(score, Kind::Score, find, body);
}

}  // namespace

Handle cloudServices_getSingleLeaderboard(Utf8 name) {
    return Enter([&](Device& device) {
        const auto* board = WithId(device.context.content.leaderboards, TextOf(name));
        // A collection gives null here, as a token without a sub-name would not say which of its
        // boards is meant.
        return board && board->members.empty() ? TokenOf(Kind::Leaderboard, board) : nullptr;
    });
}

Handle cloudServices_getCollectionLeaderboard(Utf8 name, Utf8 subName) {
    return Enter([&](Device& device) {
        const auto* board = WithId(device.context.content.leaderboards, TextOf(name));
        // A single board has no members, so the count is 0 and the result is null, as it is for an
        // unknown sub-name.
        return board && std::ranges::count(board->members, TextOf(subName))
                   ? TokenOf(Kind::Leaderboard, board, TextOf(subName))
                   : nullptr;
    });
}

void jxCloudLeaderboard_setScore(Handle board, double score, int64_t context) {
    Enter(board, Kind::Leaderboard, [&](Device& device, const Token& token) {
        device.leaderboards.Post(token, score, context);
    });
}
void jxCloudLeaderboard_incrementScore(Handle board, double increment, int64_t context) {
    // A user without a score starts from 0. The global view includes a score that still waits on
    // the device, so raising 5 by 3 and then by 2 gives 10 even without a connection in between.
    jxCloudLeaderboard_setScore(board, MyScore(board, kGlobal).value_or(Score()).value + increment,
                                context);
}
StringHandle jxCloudLeaderboard_getName(Handle board) {
    return LendStringIfAny(WithDefinition(board, &LeaderboardDefinition::id));
}
StringHandle jxCloudLeaderboard_getSubName(Handle board) {
    return Enter(board, Kind::Leaderboard,
                 [](Device&, const Token& token) { return LendStringIfAny(token.scope); });
}
Bool jxCloudLeaderboard_isSingle(Handle board) {
    // Not being a collection is not enough, since the handle must also be that of a leaderboard.
    return AsToken(board, Kind::Leaderboard) && !jxCloudLeaderboard_isCollection(board);
}
Bool jxCloudLeaderboard_isCollection(Handle board) {
    return !WithDefinition(board, &LeaderboardDefinition::members).empty();
}
int32_t jxCloudLeaderboard_getGlobalTopScoreCount(Handle board) {
    return WithDefinition(board, &LeaderboardDefinition::top);
}
int32_t jxCloudLeaderboard_getGlobalScoreCountAboveAndBelow(Handle board) {
    return WithDefinition(board, &LeaderboardDefinition::around);
}
Handle jxCloudLeaderboard_getMyGlobalScore(Handle board) {
    return ScoreToken(board, kGlobal, MyScore(board, kGlobal));
}
Handle jxCloudLeaderboard_getMyFriendsScore(Handle board) {
    return ScoreToken(board, kAmongFriends, MyScore(board, kAmongFriends));
}

Handle* jxCloudLeaderboard_getGlobalScoresR(Handle board, int32_t* length) {
    const auto mine = MyScore(board, kGlobal);
    const int32_t top = jxCloudLeaderboard_getGlobalTopScoreCount(board),
                  around = jxCloudLeaderboard_getGlobalScoreCountAboveAndBelow(board);
    std::vector<Handle> shown;
    for (const Score& score : Ranked(board, kGlobal)) {
        // With a top of 10, an around of 2 and the user at rank 50, ranks 1 to 10 and 48 to 52 are
        // shown. At rank 11 the two ranges overlap, and the single pass still lists 1 to 13 once
        // each. Without a score of the user's own, the top alone remains.
        if (score.rank <= top || (mine && std::abs(score.rank - mine->rank) <= around))
            shown.push_back(ScoreToken(board, kGlobal, score));
    }
    return HandOverArray(shown, length);
}

Handle* jxCloudLeaderboard_getFriendsScoresR(Handle board, int32_t* length) {
    std::vector<Handle> shown;
    // The friends' view has no cut: every ranked friend is listed, whatever the board's row counts
    // say.
    for (const Score& score : Ranked(board, kAmongFriends))
        shown.push_back(ScoreToken(board, kAmongFriends, score));
    return HandOverArray(shown, length);
}

double jxCloudLeaderboardScore_getScore(Handle score) {
    return WithScore(score, &Score::value);
}
int64_t jxCloudLeaderboardScore_getRank(Handle score) {
    return WithScore(score, &Score::rank);
}
int64_t jxCloudLeaderboardScore_getContext(Handle score) {
    return WithScore(score, &Score::context);
}
StringHandle jxCloudLeaderboardScore_getUserID(Handle score) {
    // The user is in the token itself, so this needs no ranking, unlike the value and the rank.
    return LendStringIfAny(TextOf(IdOf(score, Kind::Score)));
}
StringHandle jxCloudLeaderboardScore_getUserName(Handle score) {
    return LendPublicName(TextOf(IdOf(score, Kind::Score)));
}
Bool jxCloudLeaderboardScore_isCurrentUserScore(Handle score) {
    return Enter(score, Kind::Score, [](Device& device, const Token& token) {
        return token.id == device.saves.User();
    });
}
Bool jxCloudLeaderboardScore_isSentToServer(Handle score) {
    return WithScore(score, &Score::sent);
}

}  // namespace Tolvane::Native
