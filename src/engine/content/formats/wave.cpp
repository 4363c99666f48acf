/*
 * Converts between WAV bytes and 16-bit samples in memory. Decode walks the chunks through
 * ByteReader, takes rate and channels from the format chunk, and returns as soon as it has copied
 * the data chunk, so the format has to come first. Encode writes a fixed header followed by the
 * samples, and Load and Save wrap the two with file access and put the path into their own error
 * messages.
 */
#include "engine/content/formats/wave.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/files.h"

namespace Engine {
namespace {

constexpr std::uint32_t kIntegerSamples = 1;
constexpr std::uint32_t kSampleBytes = 2;
constexpr std::uint32_t kFormatBytes = 16;
// What follows the size field ahead of the samples: 4 bytes for WAVE, 8 + 16 for the format chunk
// and 8 for the data chunk's header.
constexpr std::uint32_t kHeaderBytesAfterSize = 36;
constexpr std::uint32_t kMaxSampleRate = 192000;

// Reads from the front of a view it does not own; running out of bytes throws. Copies advance
// independently.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > _rest.size()) throw std::runtime_error("the sound file is cut short");
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    // Lowest byte first: 0x44, 0xAC gives 0xAC44 = 44100. `size` may be at most 4, the width of
    // the result.
    std::uint32_t Number(std::size_t size) {
        std::uint32_t value = 0;
        const auto bytes = Take(size);
        for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
        return value;
    }

    std::string Tag() {
        const auto bytes = Take(4);
        return {bytes.begin(), bytes.end()};
    }

private:
    std::span<const std::uint8_t> _rest;
};

Wave ReadFormat(ByteReader chunk) {
    const std::uint32_t encoding = chunk.Number(2);
    const std::uint32_t channels = chunk.Number(2);
    const std::uint32_t rate = chunk.Number(4);
    // Skips the byte rate and the frame size, which follow from the other fields.
    chunk.Take(6);
    const std::uint32_t bits = chunk.Number(2);
    if (encoding != kIntegerSamples || bits != kSampleBytes * 8 || channels < 1 || channels > 2 ||
        rate == 0 || rate > kMaxSampleRate) {
        throw std::runtime_error("only 16-bit sound in one or two channels can be read");
    }
    return {static_cast<int>(rate), static_cast<int>(channels), {}};
}

}  // namespace

Wave Wave::Decode(std::span<const std::uint8_t> bytes) {
    ByteReader file(bytes);
    const std::string container = file.Tag();
    file.Take(4);
    if (container != "RIFF" || file.Tag() != "WAVE") throw std::runtime_error("not a WAV file");

    // Zero channels marks that no format has been seen, as ReadFormat accepts only 1 or 2.
    Wave wave{.channels = 0, .samples = {}};
    // Ends at the data chunk, or by an exception from ByteReader when the file runs out without
    // one.
    while (true) {
        const std::string tag = file.Tag();
        const std::uint32_t size = file.Number(4);
        // Taking the whole chunk moves `file` past it, however little of it is read.
        ByteReader chunk(file.Take(size));
        if (tag == "fmt ") wave = ReadFormat(chunk);
        if (tag == "data") {
            if (wave.channels == 0) throw std::runtime_error("the sound file has no format");
            const auto channels = static_cast<std::uint32_t>(wave.channels);
            // Rounds down to whole frames: 11 bytes of stereo give 11 / 2 / 2 = 2 frames, so 4
            // samples.
            wave.samples.resize(std::size_t{size / kSampleBytes / channels} * channels);
            const auto data = chunk.Take(wave.samples.size() * kSampleBytes);
            for (std::size_t i = 0; i < wave.samples.size(); ++i) {
                wave.samples[i] = static_cast<std::int16_t>(data[2 * i] | data[2 * i + 1] << 8);
            }
            return wave;
        }
        // Chunks of odd length are followed by a padding byte.
        file.Take(size % 2);
    }
}

Wave Wave::Load(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadBinaryFile(file);
    try {
        return Decode(bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

std::vector<std::uint8_t> Wave::Encode() const {
    std::vector<std::uint8_t> bytes;
    const auto tag = [&](std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
    };
    const auto number = [&](auto value, std::uint32_t size) {
        for (std::uint32_t i = 0; i < size; ++i) {
            // Going through an unsigned type keeps the low bytes of negative samples: -2 is
            // written as 0xFE, 0xFF.
            bytes.push_back(
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
    };
    const std::size_t dataBytes = samples.size() * kSampleBytes;
    const int frameBytes = channels * static_cast<int>(kSampleBytes);

    tag("RIFF");
    number(dataBytes + kHeaderBytesAfterSize, 4);
    tag("WAVEfmt ");
    number(kFormatBytes, 4);
    number(kIntegerSamples, 2);
    number(channels, 2);
    number(sampleRate, 4);
    number(sampleRate * frameBytes, 4);
    number(frameBytes, 2);
    number(kSampleBytes * 8, 2);
    tag("data");
    number(dataBytes, 4);
    for (const std::int16_t sample : samples) number(sample, kSampleBytes);
    return bytes;
}

void Wave::Save(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> bytes = Encode();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Also catches a failed open or write, since the stream remembers its errors.
    if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

// Samples of both channels are counted, so 88200 of them in stereo at 44100 last one second.
// Channels and rate must not be 0.
float Wave::Seconds() const {
    return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
}

}  // namespace Engine
