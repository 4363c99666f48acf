#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/content/files.h"
#include "engine/core/time.h"
#include "fixtures/match_test.h"
#include "players/player_data.h"

namespace {

using namespace HockeyBase;

/// Set in the copy of this program that plays the match again.
constexpr const char* kRecordTo = "MATCH_RECORD_TO";

/// A whole match between two computer sides on one seed must come out the same: after another
/// match in the same process, where state that the first left behind could leak into it, and in
/// a new process, where addresses and the order of allocations differ.
class DeterminismTest : public Testing::MatchTest {
protected:
    /// What happened, to the frame: each stoppage with the clock, each shot, the score, and
    /// where everyone stood at the end.
    std::string PlayAndRecord() {
        generator->TimeProfile = std::make_shared<TimeProfile>();
        generator->TimeProfile->RegulationPeriodRealtimeDuration = 0.5f;
        generator->TimeProfile->OvertimePeriodRealtimeDuration = 0.25f;
        Generate();
        std::string record;
        manager->State("Period.OutOfPlay").OnEnterState.Add(nullptr, [&] {
            record += fmt::format("stop {} at {} in {}\n",
                                  static_cast<int>(stoppages.empty() ? StopPlayInfo::Reason::Unknown
                                                                     : stoppages.back().StopReason),
                                  clock->remainingTime, clock->currentPeriodNumber);
        });
        AtEnd([&] { RecordTheEnd(record); });
        if (!RunToEnd(600)) record += "did not end\n";
        return record;
    }

    void RecordTheEnd(std::string& record) const {
        for (const Team* team : {home.Get(), away.Get()}) {
            record +=
                fmt::format("score {} goals {}\n", team->score, stats->GetGoalCountTotal(team));
        }
        for (const Player* player : manager->AllPlayers()) {
            record += fmt::format("{} at {:.6f} {:.6f}\n", player->playerData->PlayerId,
                                  player->RinkPosition().x, player->RinkPosition().y);
        }
        record += fmt::format("puck at {:.6f} {:.6f} {:.6f}\n", puck->Position().x,
                              puck->Position().y, puck->Position().z);
    }

    /// The same test's match, played by a new copy of this program.
    std::string RecordInAnotherProcess() {
        const std::filesystem::path file = scratch.Path() / "record.txt";
        const pid_t child = fork();
        if (child == 0) {
            // Sharding would leave the copy without this test to run.
            unsetenv("GTEST_SHARD_INDEX");
            unsetenv("GTEST_TOTAL_SHARDS");
            setenv(kRecordTo, file.c_str(), 1);
            execl("/proc/self/exe", "game-tests",
                  "--gtest_filter=DeterminismTest.TwoMatchesOnOneSeedAreTheSame", nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return std::filesystem::exists(file) ? Engine::ReadTextFile(file) : "";
    }
};

TEST_F(DeterminismTest, TwoMatchesOnOneSeedAreTheSame) {
    const std::string first = PlayAndRecord();
    if (const char* path = std::getenv(kRecordTo)) {
        std::ofstream(path) << first;
        return;
    }
    EXPECT_THAT(first, testing::HasSubstr("score"));
    EXPECT_THAT(first, testing::HasSubstr("stop"));
    EXPECT_THAT(first, testing::Not(testing::HasSubstr("did not end")));

    Restart();
    MakeGenerator();
    stoppages.clear();
    EXPECT_EQ(PlayAndRecord(), first) << "in one process";
    EXPECT_EQ(RecordInAnotherProcess(), first) << "in another process";
}

}  // namespace
