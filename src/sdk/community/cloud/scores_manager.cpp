/*
 * Turns native leaderboard and score handles into shared C++ objects, looked up in two caches that
 * `Engine::PerApplication` holds, one per type. A lookup by name, an update event and a list of
 * scores all go through those caches, so code in different places works on the same objects.
 * Update notices arrive through `StaticEvents`, which passes them on to the leaderboard concerned.
 * The objects wrap handles, and names and scores are read from native code when asked for.
 */
#include "sdk/community/cloud/scores_manager.h"

#include "engine/core/per_application.h"
#include "sdk/core/event_manager.h"
#include "sdk/core/types/caches.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/core/types/native_arrays.h"

namespace Tolvane::Cloud::Scores {

using Helpers::Exceptions::Found;

namespace {

auto& ScoreCache() {
    return Engine::PerApplication<ObjectFlatCache<LeaderboardScore>>();
}

// Shared by the global and friends lists. `bind_front` fixes the board as the first argument,
// which leaves a callable that takes only the `int32_t*` through which the entry point reports the
// array's length.
Objects<LeaderboardScore> List(Handle* (*entryPoint)(Handle, int32_t*), Handle board) {
    return ScoreCache().Wrap(
        Native::PluginHelpers::EnumerateNativeObjectArray(std::bind_front(entryPoint, board)));
}

}  // namespace

std::shared_ptr<LeaderboardScore> LeaderboardScore::GetOrAddLeaderboardScore(Handle ptr) {
    return ScoreCache().GetOrAddCachedObject(ptr);
}

std::string LeaderboardScore::ToString() const {
    return Helpers::ToStringParams(*this, {{"Score", Score()},
                                           {"Rank", Rank()},
                                           {"Context", Context()},
                                           {"UserID", UserID()},
                                           {"UserName", UserName()},
                                           {"IsCurrentUserScore", IsCurrentUserScore()},
                                           {"IsSentToServer", IsSentToServer()}});
}

Leaderboard::StaticEvents& Leaderboard::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void Leaderboard::StaticEvents::SetUpOnFirstUse() {
    // The static event is tied to the per-object one before the native event is registered, so the
    // first update to arrive already reaches `OnUpdated` of its own leaderboard.
    EventManager::ForwardToObject(OnUpdated, &Leaderboard::OnUpdated);
    EventManager::RegisterObjectEvent(EventManager::EventID::Cloud_OnLeaderboardUpdated, OnUpdated,
                                      GetOrAddLeaderboard);
}

std::shared_ptr<Leaderboard> Leaderboard::GetOrAddLeaderboard(Handle ptr) {
    return Engine::PerApplication<ObjectFlatCache<Leaderboard>>().GetOrAddCachedObject(ptr);
}
Objects<LeaderboardScore> Leaderboard::GlobalScores() const {
    return List(Native::jxCloudLeaderboard_getGlobalScoresR, _ptr);
}
Objects<LeaderboardScore> Leaderboard::FriendsScores() const {
    return List(Native::jxCloudLeaderboard_getFriendsScoresR, _ptr);
}

std::string Leaderboard::ToString() const {
    return Helpers::ToStringParams(
        *this, {{"Name", Name()},
                {"SubName", SubName()},
                {"IsSingle", IsSingle()},
                {"IsCollection", IsCollection()},
                {"GlobalTopScoreCount", GlobalTopScoreCount()},
                {"GlobalScoreCountAboveAndBelow", GlobalScoreCountAboveAndBelow()}});
}

std::shared_ptr<Leaderboard> ScoresManager::GetSingleLeaderboard(Text leaderboardName) {
    // `Found` checks the wrapped result, and takes the parameter's name and value to describe a
    // failed lookup.
    return Found(Leaderboard::GetOrAddLeaderboard(
                     Call(Native::cloudServices_getSingleLeaderboard, leaderboardName)),
                 "leaderboardName", leaderboardName.OrEmpty());
}

std::shared_ptr<Leaderboard> ScoresManager::GetCollectionLeaderboard(Text leaderboardName,
                                                                     Text subName) {
    // A failed lookup reports both parts as one value: "weekly" and "level1" give "weekly.level1".
    return Found(Leaderboard::GetOrAddLeaderboard(Call(
                     Native::cloudServices_getCollectionLeaderboard, leaderboardName, subName)),
                 "leaderboardName.subName", leaderboardName.OrEmpty() + "." + subName.OrEmpty());
}

}  // namespace Tolvane::Cloud::Scores
