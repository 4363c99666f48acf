/*
 * Gives typed access to cloud leaderboards and their scores, while the data itself stays in native
 * code. `ScoresManager` finds a board by name, and the board takes new scores and hands out score
 * objects. The getters make a native call each time, so a held object shows later changes. The
 * `GetOrAdd` functions go through a cache, whereas the public constructors wrap a handle directly
 * and can give a second object for the same row or board.
 */
#pragma once

#include "backend/api/leaderboards.h"
#include "engine/core/event.h"
#include "sdk/core/types/jx_object.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Cloud::Scores {

/// One user's row of a leaderboard, as it stands at each read.
class LeaderboardScore final : public Types::JXObject {
public:
    explicit LeaderboardScore(Handle ptr) : JXObject(ptr) {}
    static std::shared_ptr<LeaderboardScore> GetOrAddLeaderboardScore(Handle ptr);

    double Score() const { return Native::jxCloudLeaderboardScore_getScore(_ptr); }
    int64_t Rank() const { return Native::jxCloudLeaderboardScore_getRank(_ptr); }
    int64_t Context() const { return Native::jxCloudLeaderboardScore_getContext(_ptr); }
    // The result can be null, as can that of `UserName`, so callers must test it before using the
    // text.
    NullableText UserID() const {
        return BorrowedString(Native::jxCloudLeaderboardScore_getUserID(_ptr));
    }
    NullableText UserName() const {
        return BorrowedString(Native::jxCloudLeaderboardScore_getUserName(_ptr));
    }
    bool IsCurrentUserScore() const {
        return Native::jxCloudLeaderboardScore_isCurrentUserScore(_ptr);
    }
    bool IsSentToServer() const { return Native::jxCloudLeaderboardScore_isSentToServer(_ptr); }

    std::string ToString() const override;
};

/// A score table on the cloud; the platforms' own are in `ScoresService`.
class Leaderboard final : public Types::JXObject {
public:
    // One instance serves the whole application. `SetUpOnFirstUse` wires it to native code, so
    // listeners must be added by way of `Events()`; an instance made by hand is not connected to
    // anything.
    struct StaticEvents {
        void SetUpOnFirstUse();

        Engine::Event<std::shared_ptr<Leaderboard>> OnUpdated;
    };
    static StaticEvents& Events();
    /// Fires only once `Events()` has been used.
    Engine::Event<> OnUpdated;

    explicit Leaderboard(Handle ptr) : JXObject(ptr) {}
    static std::shared_ptr<Leaderboard> GetOrAddLeaderboard(Handle ptr);

    NullableText Name() const { return BorrowedString(Native::jxCloudLeaderboard_getName(_ptr)); }
    NullableText SubName() const {
        return BorrowedString(Native::jxCloudLeaderboard_getSubName(_ptr));
    }
    bool IsSingle() const { return Native::jxCloudLeaderboard_isSingle(_ptr); }
    bool IsCollection() const { return Native::jxCloudLeaderboard_isCollection(_ptr); }
    int GlobalTopScoreCount() const {
        return Native::jxCloudLeaderboard_getGlobalTopScoreCount(_ptr);
    }
    int GlobalScoreCountAboveAndBelow() const {
        return Native::jxCloudLeaderboard_getGlobalScoreCountAboveAndBelow(_ptr);
    }

    // Passes the score itself, where `IncrementScore` passes only a difference: with 200 on the
    // board, 50 means a score of 50 here and an addition of 50 there. Neither reads the present
    // score first, so both can be called while `MyGlobalScore` is still null.
    void SetScore(double score, int64_t context) {
        Native::jxCloudLeaderboard_setScore(_ptr, score, context);
    }
    void IncrementScore(double increment, int64_t context) {
        Native::jxCloudLeaderboard_incrementScore(_ptr, increment, context);
    }
    // Null until the user has a score.
    std::shared_ptr<LeaderboardScore> MyGlobalScore() const {
        return LeaderboardScore::GetOrAddLeaderboardScore(
            Native::jxCloudLeaderboard_getMyGlobalScore(_ptr));
    }
    std::shared_ptr<LeaderboardScore> MyFriendsScore() const {
        return LeaderboardScore::GetOrAddLeaderboardScore(
            Native::jxCloudLeaderboard_getMyFriendsScore(_ptr));
    }
    // The list is asked of native code again for each call, but its rows come from the same cache
    // that `MyGlobalScore` and `MyFriendsScore` use.
    Objects<LeaderboardScore> GlobalScores() const;
    Objects<LeaderboardScore> FriendsScores() const;

    std::string ToString() const override;
};

/// Both throw if there is no such leaderboard.
class ScoresManager {
public:
    static std::shared_ptr<Leaderboard> GetSingleLeaderboard(Text leaderboardName);
    static std::shared_ptr<Leaderboard> GetCollectionLeaderboard(Text leaderboardName,
                                                                 Text subName);
};

}  // namespace Tolvane::Cloud::Scores
