/*
 * Loads WAV files as sounds and reads a file's samples again when they are wanted after being
 * forgotten. Sounds without a file keep theirs.
 */
#include "engine/audio/audio_clip.h"

#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"

namespace Engine {

ENGINE_TYPE(AudioClip, Asset).Loader({".wav"}, [](const ResourceFile& file) {
    try {
        return std::make_shared<AudioClip>(Wave::Load(file.path), file.path);
    } catch (const std::runtime_error& fault) {
        throw ContentError(fault.what());
    }
});

// If reading fails, the error is logged and the wave comes back without samples; the next call
// tries again.
const Wave& AudioClip::GetWave() const {
    if (_wave.samples.empty() && !_file.empty()) {
        try {
            _wave = Wave::Load(_file);
        } catch (const std::runtime_error& fault) {
            Log::Error(fault.what());
        }
    }
    return _wave;
}

void AudioClip::ForgetSamples() {
    // Assigning an empty list would keep the capacity.
    if (!_file.empty()) std::vector<std::int16_t>().swap(_wave.samples);
}

}  // namespace Engine
