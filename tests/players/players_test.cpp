/*
 * Sets up the staged match for the player tests and puts skaters, the puck and the human stick
 * where a test wants them. Stage comes first. After it a test wakes and places players with the
 * Join helpers or Control, then runs the game with SecondsUntil or Watch while it measures.
 */
#include "players/players_test.h"

#include "match/teams/economy_derived_match_data.h"

namespace Testing {

using namespace HockeyBase;

void PlayersTest::Stage() {
    // Nobody tires, so that speeds can be measured late in a test.
    EconomyDerivedMatchData::Current().ConditionEffectScale = 0;
    StartStagedPlay();
    clock->remainingTime = 1e5f;
    // Without these delays the AI would put off chasing and checking; a test that wants no chase
    // sets its own value afterwards.
    for (const Team* team : match->Teams) team->teamAI->chaseDelay = team->teamAI->checkDelay = 0;
    match->PlayFromFaceoff = false;
}

Player& PlayersTest::Our(Position position) const {
    return *Us().GetFormationPlayer(position);
}

Player& PlayersTest::Their(Position position) const {
    return *Them().GetFormationPlayer(position);
}

Engine::Vector3 PlayersTest::World(float x, float height, float y) const {
    // At turns x and y to the rink's view, while the height is the same in both.
    return RinkToWorldVector(At(x, y), height);
}

Player& PlayersTest::Join(Player& player, Vector2 position) {
    Wake(player);
    Place(player, position);
    // Possession is read once, here, so whoever has the puck should be given it before the others
    // join.
    const bool isOurs = player.team->teamAI->possession;
    player.stateManager->SetOwnTeamPossession(isOurs);
    player.stateManager->SetOpposingTeamPossession(!isOurs);
    return player;
}

Player& PlayersTest::JoinWithPuck(Player& player, Vector2 position) {
    Wake(player);
    GivePuck(player, position);
    return player;
}

Player& PlayersTest::Control(Player& player) {
    // One controller serves the whole test, so handing over a second player takes the stick from
    // the first.
    if (!human) human = &Engine::SceneObject::Create("Human").AddComponent<HumanController>();
    Wake(player);
    human->SetControlledPlayer(&player);
    return player;
}

void PlayersTest::Perfect(Player& player) {
    PlayerData& data = *player.playerData;
    for (int* attribute : {&data.Speed, &data.Control, &data.Passing, &data.Shooting,
                           &data.Checking, &data.SavingLow, &data.SavingHigh, &data.Agility}) {
        *attribute = PlayerData::MAXIMUM_ATTRIBUTE_VALUE;
    }
}

bool PlayersTest::IsIn(const Player& player, std::string_view state) {
    return player.stateManager->GetCurrentStateHash() == Engine::NameHash(state);
}

float PlayersTest::SecondsUntil(const std::function<bool()>& condition, float mostSeconds) {
    const float start = Engine::Time::Now();
    return RunUntil(condition, mostSeconds) ? Engine::Time::Now() - start : Engine::kInfinity;
}

void PlayersTest::Watch(float seconds, const std::function<void()>& check) {
    // Stops at the first failure, so a broken check is not reported again for each remaining
    // frame.
    for (int frame = 0; frame < seconds * 60 && !HasFailure(); ++frame) {
        RunFrames();
        check();
    }
}

}  // namespace Testing
