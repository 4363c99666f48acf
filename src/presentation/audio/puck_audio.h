#pragma once

#include "engine/scene/component.h"
#include "match/rink/rink_measures.h"
#include "presentation/audio/impact_audio.h"

namespace Engine {
struct Collision;
}

namespace HockeyBase {

/// The sound of whatever the puck strikes. Impulses are in newton seconds.
class PuckAudio : public Engine::Component {
public:
    using HitAudio = ImpactAudio;

    HitAudio HitFrame;
    HitAudio HitBoards;
    HitAudio HitGlass;
    HitAudio HitIce;

private:
    void OnCreate() override;
    void OnCollision(const Engine::Collision& collision);
    const HitAudio* SoundOf(const Engine::Collision& collision) const;

    Engine::Ref<Engine::AudioSource> _source;
};

}  // namespace HockeyBase
