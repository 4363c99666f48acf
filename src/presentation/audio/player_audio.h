#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "presentation/audio/impact_audio.h"

namespace HockeyBase {

class Player;

/// A player's skates when he brakes, and the checks that he gives and takes for the user's team.
/// Each of its two sources plays one sound at a time.
class PlayerAudio : public Engine::Component {
public:
    ImpactAudio HitBoards;
    ImpactAudio HitOtherPlayerDuringBodyCheck;
    ImpactAudio ThisPlayerHitDuringBodyCheck;
    ImpactAudio FellDown;
    std::vector<ImpactAudio> ScrapedIceDuringSharpTurn;  ///< the impulse is the rate of his spray
    Engine::Ref<Engine::AudioSource> AudioSourceHitSounds;
    Engine::Ref<Engine::AudioSource> AudioSourceIceScrapes;

private:
    void OnStart() override;
    void OnPlayerEmitIceParticles(const Player* player, float rate);
    void OnBodyCheckHitInRange(const Player* checker, const Player* checkee);

    Engine::Ref<Player> _player;
};

}  // namespace HockeyBase
