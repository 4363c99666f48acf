/*
 * Plays clips through OpenAL, on the speakers or into a recording. AudioOutput owns the device and
 * publishes it through a static pointer, by which voices find it. A voice makes its source on the
 * first Sound and takes the clip's samples from a buffer that voices of the same clip share. Each
 * opening of a device has its own number, so a voice can tell when its source belonged to an
 * earlier one.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"

namespace Engine {
namespace {

constexpr int kRecordingRate = 44100;
constexpr int kRecordingChannels = 2;

}  // namespace

struct AudioOutput::Device {
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        ALuint id = 0;
    };

    // These belong to the device, which may outlast an application.
    static inline Device* current = nullptr;
    static inline unsigned openings = 0;

    Device(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        current = this;
        ++openings;
    }

    ~Device() {
        current = nullptr;
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        // Weak pointers let clips die while their buffers are listed; the buffers of dead clips
        // are deleted here, on the next request.
        std::erase_if(buffers, [](const Buffer& buffer) {
            if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.id);
            return buffer.clip.expired();
        });
        for (const Buffer& buffer : buffers) {
            if (buffer.clip.lock() == clip) return buffer.id;
        }

        const Wave& wave = clip->GetWave();
        Buffer& buffer = buffers.emplace_back(Buffer{clip});
        alGenBuffers(1, &buffer.id);
        alBufferData(buffer.id, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     wave.samples.data(),
                     static_cast<ALsizei>(std::span(wave.samples).size_bytes()), wave.sampleRate);
        // OpenAL has copied the samples by now, so the clip can let its own go.
        clip->ForgetSamples();
        return buffer.id;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Buffer> buffers;
};

AudioOutput::AudioOutput(Kind kind) {
    // clang-format off
    constexpr ALCint kRecordingFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                           ALC_FREQUENCY, kRecordingRate, 0};
    // clang-format on
    const bool records = kind == Kind::Recording;
    // A loopback device plays nothing itself; it mixes only when Record asks, in the format given
    // to the context.
    ALCdevice* device = records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context =
        device ? alcCreateContext(device, records ? kRecordingFormat : nullptr) : nullptr;
    if (context) {
        _device = std::make_unique<Device>(device, context);
        return;
    }
    if (device) alcCloseDevice(device);
    Log::Warning("No sound device could be opened; the game will be silent");
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Record(float seconds, Wave& wave) {
    wave.sampleRate = kRecordingRate;
    wave.channels = kRecordingChannels;
    // A frame holds one sample per channel: half a second is 22050 frames, or 44100 samples.
    // Without a device the added samples stay zero, so the wave still gets its full length.
    const int frames = RoundToInt(seconds * kRecordingRate);
    const std::size_t start = wave.samples.size();
    wave.samples.resize(start + static_cast<std::size_t>(frames) * kRecordingChannels);
    if (_device) alcRenderSamplesSOFT(_device->device, wave.samples.data() + start, frames);
}

void AudioOutput::SetSuspended(bool suspended) {
    if (!_device) return;
    suspended ? alcDevicePauseSOFT(_device->device) : alcDeviceResumeSOFT(_device->device);
}

// Swapping hands the old source to `other`, whose destructor or next Stop releases it.
AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    std::swap(_source, other._source);
    std::swap(_opening, other._opening);
    return *this;
}

void AudioVoice::Sound(const std::shared_ptr<AudioClip>& clip, float time,
                       const Settings& settings) {
    using Device = AudioOutput::Device;
    if (!Device::current) return;
    // A voice keeps its source after the clip has played out, so a further call changes only the
    // settings; the clip and time count again after Stop or a new opening.
    const bool isNew = _source == 0 || _opening != Device::openings;
    if (isNew) {
        _source = 0;
        _opening = Device::openings;
        alGenSources(1, &_source);
        if (_source == 0) return;
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(Device::current->BufferOf(clip)));
        alSourcef(_source, AL_SEC_OFFSET, time);
    }
    alSourcef(_source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSourcei(_source, AL_LOOPING, settings.loops);
    // Playing comes last, so that the first samples already have the right gain and pitch.
    if (isNew) alSourcePlay(_source);
}

void AudioVoice::Stop() {
    using Device = AudioOutput::Device;
    // In a later opening the same number could name another voice's source, so an old one is only
    // forgotten. Deleting a source also silences it.
    if (_source != 0 && Device::current && _opening == Device::openings)
        alDeleteSources(1, &_source);
    _source = 0;
}

}  // namespace Engine
