#include "engine/audio/audio_clip.h"

#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/core/type_table.h"

namespace Engine {

ENGINE_TYPE(AudioClip, Asset).Loader({".wav"}, [](const ResourceFile& file) {
    try {
        return std::make_shared<AudioClip>(Wave::Load(file.path));
    } catch (const std::runtime_error& fault) {
        throw ContentError(fault.what());
    }
});

}  // namespace Engine
