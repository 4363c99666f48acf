#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

/// Sound in memory, and its WAV file: 16-bit samples in one or two channels.
struct Wave {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< the channels interleaved

    /// Throws `std::runtime_error` for a damaged file or another sample format.
    static Wave Decode(std::span<const std::uint8_t> bytes);
    static Wave Load(const std::filesystem::path& file);

    std::vector<std::uint8_t> Encode() const;
    void Save(const std::filesystem::path& file) const;

    float Seconds() const;
};

}  // namespace Engine
