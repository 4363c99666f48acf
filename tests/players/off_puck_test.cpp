#include "players/brain/movement_mode.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class OffPuckTest : public PlayersTest {
protected:
    void SetUp() override { Stage(); }

    /// Our centre with the puck, turning circles at a sprint under `human`'s stick.
    Player& CircleWithPuck(Vector2 centre) {
        Player& carrier = JoinWithPuck(Control(Our()), centre);
        human->desiredSprint = 1;
        return carrier;
    }
    void Steer(float seconds) {
        const float angle = seconds * kCarrierTurnRate;
        human->desiredVelocityIntensity = Seen({std::cos(angle), std::sin(angle)});
        // Skating his own way, so that the others keep to their formation.
        Our().stateManager->SetMovementMode(MovementMode::OwnPossession::WaitForFormation);
    }
    Vector2 Slot(const Player& player) const {
        return Seen(Us().teamAI->GetBlendedFormationPosition(player.FormationPosition(), true,
                                                             player.Offside()));
    }

    static constexpr float kCarrierTurnRate = 1.5f;  ///< radians a second
};
INSTANTIATE_TEST_SUITE_P(Players, OffPuckTest, kBothDirections);

TEST_P(OffPuckTest, AWingRidesWithHisSlotWhileTheCarrierCirclesFaster) {
    CircleWithPuck(At(0, -9));
    Player& wing = Join(Our(Position::LeftWing), At(-6, -6));
    constexpr float kSettlingSeconds = 3;
    float elapsed = 0;
    float farthest = 0;
    float wingPath = 0;
    float slotPath = 0;
    Vector2 wingWas = Where(wing);
    Vector2 slotWas = Slot(wing);
    Watch(8, [&] {
        Steer(elapsed += Time::Delta());
        if (elapsed > kSettlingSeconds) {
            farthest = std::max(farthest, Distance(Where(wing), Slot(wing)));
            wingPath += Distance(Where(wing), wingWas);
            slotPath += Distance(Slot(wing), slotWas);
        }
        wingWas = Where(wing);
        slotWas = Slot(wing);
    });
    EXPECT_TRUE(IsIn(wing, "Follow Formation"));
    EXPECT_LT(farthest, 1);
    // Weaving through his point at the carrier's pace would take him much farther than it goes.
    EXPECT_LT(wingPath, slotPath * 1.2f);
    EXPECT_GT(slotPath, 8);
}

}  // namespace
}  // namespace Testing
