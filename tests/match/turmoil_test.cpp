/*
 * Plays matches to their end while random keys, fouls, pulled goalies and stray shots break in.
 * One generator seeded with the test parameter supplies the draws, so the order of calls to it is
 * part of what a seed means. The predicate given to RunUntil makes the mischief, a listener on
 * leaving the faceoff state checks both line-ups, and the closing check compares counted goals
 * with the score.
 */
#include <random>
#include <set>

#include "controls/human/human_match_test.h"
#include "engine/core/time.h"
#include "match/rules/sin_bin_keeping.h"

namespace {

using namespace HockeyBase;

/// Whole matches in which anything that can interrupt play does, at any moment and in any order.
class TurmoilTest : public Testing::HumanMatchTest, public testing::WithParamInterface<int> {
protected:
    // The odds assume sixty calls a second: 0.5 gives one chance in 30 per call. Anything under a
    // sixtieth of a second would make the divisor zero.
    bool OnceIn(float seconds) { return dice() % static_cast<unsigned>(seconds * 60) == 0; }
    Team& AnyTeam() { return dice() % 2 ? *home : *away; }

    void MashKeys() {
        using enum Key;
        for (const Key key : {W, A, S, D, J, K, L, Space, V}) {
            if (OnceIn(0.5f)) Engine::InputFeed::SetKey(key, dice() % 2);
        }
        // A stopped clock raises the chance of Escape from 1 in 360 to 1 in 12, so a pause does
        // not use up the time limit.
        Engine::InputFeed::SetKey(Escape, OnceIn(Engine::Time::Scale() == 0 ? 0.2f : 6));
    }

    void Foul(Team& team) {
        Player* offender = team.ActiveRinkPlayers()[dice() % team.ActiveRinkPlayers().size()];
        if (offender->IsOutfield() && manager->sinBinKeeping->IsFoulPossible(&team)) {
            manager->sinBinKeeping->DelayPenalty(offender, dice() % 4 == 0,
                                                 StopPlayInfo::Reason::Tripping);
        }
    }

    /// The goals go to whoever is behind, so that matches reach overtime and shootouts.
    void Interfere() {
        if (!clock->inPlay || Engine::Time::Scale() == 0) return;
        if (OnceIn(3)) Foul(AnyTeam());
        if (OnceIn(5) && !clock->IsOvertime()) AnyTeam().SetPullGoalie(true);
        if (OnceIn(20)) Launch({0, 2, 0}, {30, 8, 0});
        // A lead is answered at 1 in 60 per call, a tie broken at 1 in 2400. On a tie the
        // comparison below picks the away team.
        if (OnceIn(match->IsMatchTied() ? 40 : 1)) {
            const float end = (home->score < away->score ? home : away)->forwardZValue;
            Launch({0, 0.8f, 26.9f * end}, {0, 0, 30 * end});
        }
    }

    void ExpectLegalLineUps() {
        for (const Team* team : match->Teams) {
            std::set<PlayerPosition> positions;
            for (const Player* player : team->ActiveRinkPlayers()) {
                EXPECT_FALSE(player->sinBinned);
                EXPECT_TRUE(player->IsVisible());
                EXPECT_TRUE(positions.insert(player->linePosition).second);
                EXPECT_LT(std::abs(player->RinkPosition().x), kHalfRinkWidth);
            }
            EXPECT_EQ(std::ssize(positions), std::clamp(team->CurrentLineSize(), 3, 5) + 1);
            for (const Player* player : team->AllInactivePlayers())
                EXPECT_FALSE(player->IsVisible());
        }
    }

    std::mt19937 dice{static_cast<unsigned>(GetParam())};
};

// The seed also chooses the assist level, the kind of overtime and whether there are replays.
TEST_P(TurmoilTest, EveryFaceoffIsLegalAndTheMatchEnds) {
    AddObserver("hud/match_hud");
    SetLevel(static_cast<Level>(GetParam() % 3));
    rules->overtimeMode = static_cast<Rulebook::OvertimeMode>(GetParam() / 3 % 3);
    generator->ReplayEnabled = GetParam() % 5 != 0;
    generator->TimeProfile = std::make_shared<TimeProfile>();
    generator->TimeProfile->RegulationPeriodRealtimeDuration = 0.4f;
    generator->TimeProfile->OvertimePeriodRealtimeDuration = 0.2f;
    Generate();
    manager->State("Period.OutOfPlay.Faceoff").OnExitState.Add(nullptr, [this] {
        ExpectLegalLineUps();
    });

    AtEnd([this] {
        for (const Team* team : {home.Get(), away.Get()})
            EXPECT_EQ(stats->GetGoalCountTotal(team), team->score);
    });
    const bool ended = RunUntil(
        [this] {
            // A failed check also ends the run, so the end reason is tested separately afterwards.
            if (endReason || HasFailure()) return true;
            MashKeys();
            Interfere();
            if (State() == "PostMatch.MatchResults") manager->Skip(true);
            return false;
        },
        900);
    ASSERT_TRUE(ended) << "stuck in " << State() << " at time scale " << Engine::Time::Scale();
    EXPECT_TRUE(endReason) << State();
}

// Seeds 0, 4 and 8 give levels 0, 1, 2 and overtime modes 0, 1, 2, with replays off for seed 0.
INSTANTIATE_TEST_SUITE_P(Seeds, TurmoilTest, testing::Values(0, 4, 8));

}  // namespace
