/*
 * Offers a platform's leaderboards and achievements as objects found by name. These hold no score
 * or progress of their own: each call goes to the native library with the service's handle and the
 * object's name, so a read gives what the library knows at that moment. Pages of a leaderboard
 * arrive through a delegate as a table of rows, and progress on achievements is announced through
 * events.
 */
#pragma once

#include <functional>
#include <optional>

#include "sdk/community/social/social_service.h"
#include "sdk/core/types/caches.h"

namespace Tolvane::Social::Services {

/// A platform's achievements and leaderboards, under the names of `SocialServicesData`.
class ScoresService final : public SocialService {
public:
    /// One page of a leaderboard. It is valid only inside the callback that brings it.
    class ScoreTable final : public Types::JXObject {
    public:
        // The score and context are unsigned 64-bit numbers here, while `Leaderboard` gives an int
        // and a signed int64_t, so convert before comparing the two.
        struct ScoreRow {
            int Rank = 0;
            uint64_t Score = 0, Context = 0;
            NullableText PlayerName;
        };

        explicit ScoreTable(Handle ptr) : JXObject(ptr) {}

        int RowCount() const { return Native::jxScoreTable_getRowCount(_ptr); }
        std::optional<ScoreRow> GetRow(int rowIndex) const;
        Sequence<std::optional<ScoreRow>>::Iterator begin() const;
        // The end has no position of its own; the iterator from `begin()` knows when the rows have
        // run out.
        std::default_sentinel_t end() const { return {}; }
    };

    class Leaderboard {
    public:
        /// The table is null if the request failed.
        using ScoreTableResultDelegate = std::function<void(std::shared_ptr<ScoreTable>)>;

        Leaderboard(ScoresService& service, std::string name)
            : LeaderboardName(std::move(name)), Service(service) {}

        void SetScore(int score, int64_t context) {
            Native::jxSocialScores_setScore(Service.Ptr(), LeaderboardName.c_str(), score, context);
        }
        int Score() const {
            return Native::jxSocialScores_getScore(Service.Ptr(), LeaderboardName.c_str());
        }
        int Rank() const {
            return Native::jxSocialScores_getRank(Service.Ptr(), LeaderboardName.c_str());
        }
        int64_t Context() const {
            return Native::jxSocialScores_getContext(Service.Ptr(), LeaderboardName.c_str());
        }
        void RequestScoreTable(int firstRow, int numberOfRows,
                               ScoreTableResultDelegate resultDelegate);
        void DisplayLeaderboard() {
            Native::jxSocialScores_displayLeaderboard(Service.Ptr(), LeaderboardName.c_str());
        }

        // Const because the service caches the object under this name; a changed name would make
        // the cache answer with the wrong leaderboard.
        const std::string LeaderboardName;
        // A plain reference: holding a shared pointer to the leaderboard does not keep its service
        // alive, so the service must outlive it.
        ScoresService& Service;
    };

    class Achievement {
    public:
        // One set serves the achievements of all platforms. The achievement comes as the first
        // argument, and a listener tells them apart by its `AchievementName` and `Service`.
        struct StaticEvents {
            void SetUpOnFirstUse();

            Engine::Event<std::shared_ptr<Achievement>, int /*percent*/> OnProgressChange;
            Engine::Event<std::shared_ptr<Achievement>> OnComplete;
        };
        static StaticEvents& Events();
        // These fire only once `Events()` has been used.
        Engine::Event<int> OnProgressChange;
        Engine::Event<> OnComplete;

        Achievement(ScoresService& service, std::string name)
            : AchievementName(std::move(name)), Service(service) {}

        int PercentProgress() const {
            return Native::jxSocialScores_getAchievement(Service.Ptr(), AchievementName.c_str());
        }
        void SetPercentProgress(int percent) {
            Native::jxSocialScores_setAchievement(Service.Ptr(), AchievementName.c_str(), percent);
        }
        // Just the exact value 100 counts as complete, so 99 does not. `CompleteAchievement` sends
        // that same number, which makes completing a special case of setting the progress.
        bool IsComplete() const { return PercentProgress() == 100; }
        void CompleteAchievement() { SetPercentProgress(100); }

        const std::string AchievementName;
        ScoresService& Service;
    };

    explicit ScoresService(ServiceType service)
        : SocialService(service, Native::jxSocialScores_getSocialScores(service)) {}

    // Never null; one object for each name.
    std::shared_ptr<Leaderboard> GetLeaderboard(const std::string& leaderboardName);
    std::shared_ptr<Achievement> GetAchievement(const std::string& achievementName);

    void DisplayLeaderboards() { Native::jxSocialScores_displayLeaderboards(_ptr); }
    void DisplayAchievements() { Native::jxSocialScores_displayAchievements(_ptr); }

private:
    // Two caches, so a leaderboard and an achievement may have the same name without getting in
    // each other's way.
    DictionaryCache<std::string, std::shared_ptr<Leaderboard>> _leaderboardCache;
    DictionaryCache<std::string, std::shared_ptr<Achievement>> _achievementCache;
};

}  // namespace Tolvane::Social::Services
