#pragma once

#include "fixtures/match_test.h"
#include "players/brain/state_world.h"
#include "players/player_data.h"

namespace Testing {

/// Runs a test once for each playing direction. "We" are the side under test, and points are given
/// as it sees them: it attacks towards +y.
class PlayersTest : public MatchTest, public testing::WithParamInterface<bool> {
protected:
    using Player = HockeyBase::Player;
    using Pose = HockeyBase::AnimationState;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    /// A running clock that does not run out, and nobody thinking.
    void Stage();

    HockeyBase::Team& Us() const { return GetParam() ? *home : *away; }
    HockeyBase::Team& Them() const { return *Us().OpposingTeam(); }
    Player& Our(Position position = Position::Center) const;
    Player& Their(Position position = Position::Center) const;

    /// Between our view and the rink's, in either direction.
    Vector2 At(float x, float y) const { return Seen({x, y}); }
    Vector2 Seen(Vector2 vector) const { return vector * Us().forwardZValue; }
    Vector3 World(float x, float height, float y) const;
    Vector2 Where(const Player& player) const { return Seen(player.RinkPosition()); }

    /// Wakes him where he is put, and tells him who has the puck.
    Player& Join(Player& player, Vector2 position);
    /// Wakes him with the puck, and returns once he is carrying it.
    Player& JoinWithPuck(Player& player, Vector2 position);
    /// Hands him to `human`, whose stick is centred, so that the AI leaves him alone.
    Player& Control(Player& player);
    /// Makes every attribute of his perfect.
    static void Perfect(Player& player);

    static bool IsIn(const Player& player, std::string_view state);
    static Pose PoseOf(const Player& player) { return player.Motion().CurrentAnimationState(); }
    template <class State>
    static State& StateOf(const Player& player) {
        auto& brain = *player.stateManager->Object().GetComponent<Engine::Animator>();
        State& state = *brain.GetBehaviour<State>();
        state.GetStateManager(brain);
        return state;
    }
    /// Game seconds until the condition holds; infinite if it does not in time.
    float SecondsUntil(const std::function<bool()>& condition, float mostSeconds);
    /// Calls `check` after every frame.
    void Watch(float seconds, const std::function<void()>& check);

    Engine::Ref<HockeyBase::HumanController> human;
};

inline const auto kBothDirections = testing::Bool();

}  // namespace Testing
