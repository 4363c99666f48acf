#include "players/brain/movement_mode.h"
#include "players/players_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace HockeyBase;

class OffPuckTest : public PlayersTest {
protected:
    void SetUp() override { Stage(); }

    /// Gives him the puck, to turn circles at a sprint under `human`'s stick.
    void CircleWithPuck(Player& carrier, Vector2 centre, float radiansPerSecond) {
        _carrier = &JoinWithPuck(Control(carrier), centre);
        _turnRate = radiansPerSecond;
        human->desiredSprint = 1;
    }

    /// How closely a skater kept to his formation slot while the carrier circled.
    struct Riding {
        float farthest = 0;  ///< metres from the slot
        float path = 0;      ///< metres skated
        float slotPath = 0;  ///< metres that the slot moved
    };
    Riding Ride(const Player& skater, float seconds) {
        constexpr float kSettlingSeconds = 3;
        Riding riding;
        float elapsed = 0;
        Vector2 skaterWas = Where(skater);
        Vector2 slotWas = Slot(skater);
        Watch(seconds, [&] {
            Steer(elapsed += Time::Delta());
            if (elapsed > kSettlingSeconds) {
                riding.farthest = std::max(riding.farthest, Distance(Where(skater), Slot(skater)));
                riding.path += Distance(Where(skater), skaterWas);
                riding.slotPath += Distance(Slot(skater), slotWas);
            }
            skaterWas = Where(skater);
            slotWas = Slot(skater);
        });
        return riding;
    }

private:
    void Steer(float seconds) {
        const float angle = seconds * _turnRate;
        human->desiredVelocityIntensity = Seen({std::cos(angle), std::sin(angle)});
        // Skating his own way, so that nobody reads a break or a cycle into it.
        _carrier->stateManager->SetMovementMode(MovementMode::OwnPossession::WaitForFormation);
    }
    Vector2 Slot(const Player& player) const {
        return Seen(player.team->teamAI->GetBlendedFormationPosition(player.FormationPosition(),
                                                                     true, player.Offside()));
    }

    Player* _carrier = nullptr;
    float _turnRate = 0;
};
INSTANTIATE_TEST_SUITE_P(Players, OffPuckTest, kBothDirections);

// Weaving through his point at the carrier's pace would take him much farther than it goes.
TEST_P(OffPuckTest, AWingRidesWithHisSlotWhileTheCarrierCirclesFaster) {
    CircleWithPuck(Our(), At(0, -9), 1.5f);
    const Player& wing = Join(Our(Position::LeftWing), At(-6, -6));
    const Riding riding = Ride(wing, 8);
    EXPECT_TRUE(IsIn(wing, "Follow Formation"));
    EXPECT_LT(riding.farthest, 1);
    EXPECT_LT(riding.path, riding.slotPath * 1.2f);
    EXPECT_GT(riding.slotPath, 8);
}

// With the play behind him he skates forwards, facing up the ice, and that way soon leads off his
// point if he keeps the carrier's pace. Forwards only, he trails a point that circles round him.
TEST_P(OffPuckTest, AWingWithThePlayBehindHimStaysByHisSlotWhileTheCarrierCircles) {
    Us().teamAI->chaseDelay = kInfinity;
    CircleWithPuck(Their(), At(0, -21), 2.5f);
    const Player& wing = Join(Our(Position::LeftWing), At(-6, -12));
    const Riding riding = Ride(wing, 8);
    EXPECT_TRUE(IsIn(wing, "Mark"));
    EXPECT_LT(riding.farthest, 3.5f);
    EXPECT_LT(riding.path, riding.slotPath * 1.2f);
}

}  // namespace
}  // namespace Testing
