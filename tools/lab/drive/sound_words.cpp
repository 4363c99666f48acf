// How loud the game is.

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "lab/drive/command.h"

namespace Lab {
namespace {

/// The loudest that anything can sound now: the mixer's loudest group, and the listener.
double Loudness() {
    using Engine::AudioGroup;
    const float groups = std::max({Engine::AudioMixer::GroupVolume(AudioGroup::Music),
                                   Engine::AudioMixer::GroupVolume(AudioGroup::Effects),
                                   Engine::AudioMixer::GroupVolume(AudioGroup::Ambience),
                                   Engine::AudioMixer::GroupVolume(AudioGroup::Interface)});
    return std::min(groups, 1.0f) * Engine::AudioListener::Volume();
}

const DriveCondition kLoudness("loudness [<|<=|=|>=|>] NUMBER",
                               "The loudest any sound can be, from 0 (muted) to 1",
                               [](Driver&, Words& words) -> Test {
                                   return [compare = ReadComparison(words)] {
                                       return compare(Loudness());
                                   };
                               });

}  // namespace
}  // namespace Lab
