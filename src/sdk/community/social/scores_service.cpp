/*
 * Reads score rows, requests pages of a leaderboard, hands out the named objects and passes on
 * achievement events. A native event carries just a platform number and a name; looking these up
 * in the service's cache leads to the same achievement object that the game holds. The handlers
 * for this are registered on the first use of `Achievement::Events()`.
 */
#include "sdk/community/social/scores_service.h"

#include "engine/core/per_application.h"
#include "sdk/community/social/social_services.h"
#include "sdk/core/event_manager.h"

namespace Tolvane::Social::Services {

using Achievement = ScoresService::Achievement;
using ScoreTable = ScoresService::ScoreTable;

namespace {

// Null only when the platform has no scores service, because `GetAchievement` makes an object for
// a name it has not met before.
std::shared_ptr<Achievement> FindAchievement(int32_t serviceType, void* name) {
    const auto service =
        SocialServices::GetScoresService(static_cast<Native::ServiceType>(serviceType));
    return service ? service->GetAchievement(BorrowedUtf8(name).value_or("")) : nullptr;
}

}  // namespace

std::optional<ScoreTable::ScoreRow> ScoreTable::GetRow(int rowIndex) const {
    ScoreRow row;
    Native::StringHandle name = nullptr;
    // The library writes the numbers straight into `row` and the name into a separate handle. If
    // it returns false, the row is dropped and the name is not read.
    if (!Native::jxScoreTable_getRow(_ptr, rowIndex, &row.Rank, &row.Score, &row.Context, &name))
        return std::nullopt;
    row.PlayerName = BorrowedString(name);
    return row;
}

// The lambdas capture `this`, so the table must outlive the iterator. A row that cannot be read
// comes out as nullopt, which a loop has to check for.
Sequence<std::optional<ScoreTable::ScoreRow>>::Iterator ScoreTable::begin() const {
    return Indexed([this] { return RowCount(); }, [this](int index) { return GetRow(index); })
        .begin();
}

void ScoresService::Leaderboard::RequestScoreTable(int firstRow, int numberOfRows,
                                                   ScoreTableResultDelegate resultDelegate) {
    // The delegate is captured by copy, since the answer may come after this function has
    // returned.
    const auto callback = DelegateWrapper::CacheDelegate(
        [resultDelegate](void* table) { resultDelegate(SafeNull<ScoreTable>(AsHandle(table))); },
        true);
    // This call takes the platform, whereas the score getters take the service's handle.
    Native::jxSocialScores_requestScoreTable(Service.Service, LeaderboardName.c_str(), firstRow,
                                             numberOfRows, callback);
}

Achievement::StaticEvents& Achievement::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void Achievement::StaticEvents::SetUpOnFirstUse() {
    using namespace EventManager;
    // Passes each shared event on to the event of the same name on the achievement it carries, so
    // listeners on a single object are reached too.
    ForwardToObject(OnProgressChange, &Achievement::OnProgressChange);
    ForwardToObject(OnComplete, &Achievement::OnComplete);
    RegisterEvent(EventID::Social_OnAchievementProgress,
                  [this](int32_t service, void* name, int32_t progress) {
                      if (const auto achievement = FindAchievement(service, name))
                          OnProgressChange(achievement, progress);
                  });
    RegisterEvent(EventID::Social_OnAchievementComplete, [this](int32_t service, void* name) {
        if (const auto achievement = FindAchievement(service, name)) OnComplete(achievement);
    });
}

std::shared_ptr<ScoresService::Leaderboard> ScoresService::GetLeaderboard(
    const std::string& leaderboardName) {
    return _leaderboardCache.GetOrSetCachedObject(
        leaderboardName, [&] { return std::make_shared<Leaderboard>(*this, leaderboardName); });
}

std::shared_ptr<Achievement> ScoresService::GetAchievement(const std::string& achievementName) {
    return _achievementCache.GetOrSetCachedObject(
        achievementName, [&] { return std::make_shared<Achievement>(*this, achievementName); });
}

}  // namespace Tolvane::Social::Services
