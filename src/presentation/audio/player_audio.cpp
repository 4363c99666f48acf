/*
 * Plays a skater's ice scrapes and body checks in answer to events from his spray and from the
 * match. Both handlers first drop events about other players, then go through PlayIfIdle, so a
 * sound that arrives while its source is busy is lost, not queued.
 */
#include "presentation/audio/player_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/player.h"
#include "presentation/atmosphere/effects/ice_particles.h"
#include "presentation/audio/pick_clip.h"

namespace HockeyBase {
namespace {

/// The user's own skater is heard above the other eleven.
constexpr float kControlledPlayerScrapeScale = 3.2f;

void PlayIfIdle(const ImpactAudio& sound, Engine::AudioSource* source, float impulse) {
    if (source && !source->IsPlaying()) sound.Play(*source, impulse);
}

}  // namespace

ENGINE_TYPE(PlayerAudio, Engine::Component)
    .Field("HitBoards", &PlayerAudio::HitBoards)
    .Field("HitOtherPlayerDuringBodyCheck", &PlayerAudio::HitOtherPlayerDuringBodyCheck)
    .Field("ThisPlayerHitDuringBodyCheck", &PlayerAudio::ThisPlayerHitDuringBodyCheck)
    .Field("FellDown", &PlayerAudio::FellDown)
    .Field("ScrapedIceDuringSharpTurn", &PlayerAudio::ScrapedIceDuringSharpTurn)
    .Field("AudioSourceHitSounds", &PlayerAudio::AudioSourceHitSounds)
    .Field("AudioSourceIceScrapes", &PlayerAudio::AudioSourceIceScrapes);

void PlayerAudio::OnStart() {
    _player = Object().GetComponent<Player>();
    // The spray and the match are each optional; without one, its sounds are simply not heard.
    if (auto* spray = Object().GetComponent<IceParticles>()) {
        spray->OnPlayerEmitIceParticles.Add(this, &PlayerAudio::OnPlayerEmitIceParticles);
    }
    if (auto* match = Object().GetComponentInParent<Match>()) {
        match->OnBodyCheckHitInRange.Add(this, &PlayerAudio::OnBodyCheckHitInRange);
    }
}

void PlayerAudio::OnPlayerEmitIceParticles(const Player* player, float rate) {
    // The list must be checked before PickClip, which subtracts one from its size and would wrap
    // round on an empty list.
    if (player != _player || ScrapedIceDuringSharpTurn.empty()) return;
    if (player->team && player->team->humanControl && player->stateManager->activeHumanController) {
        // Raises the impulse and not the source's volume: a rate of 0.5 is played as an impulse of
        // 1.6.
        rate *= kControlledPlayerScrapeScale;
    }
    PlayIfIdle(PickClip(ScrapedIceDuringSharpTurn), AudioSourceIceScrapes, rate);
}

void PlayerAudio::OnBodyCheckHitInRange(const Player* checker, const Player* checkee) {
    // The match reports checks between any players. When a user's skater checks a computer's, the
    // checker's component plays the sound of hitting and the other stays silent, as his team is
    // not under human control.
    if ((checker != _player && checkee != _player) || !_player->team->humanControl) return;
    PlayIfIdle(checker == _player ? HitOtherPlayerDuringBodyCheck : ThisPlayerHitDuringBodyCheck,
               AudioSourceHitSounds, 1.0f);
}

}  // namespace HockeyBase
