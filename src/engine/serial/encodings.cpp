/*
 * Converts bytes to Base64 and back, hashes data with MD5 and makes random GUIDs. Both Base64
 * directions share one digit table and one method: bits are shifted into an accumulator and taken
 * out in groups of six or eight. GUIDs draw on a source kept per application, which is repeatable
 * when the run is seeded and the system's random device otherwise.
 */
#include "engine/serial/encodings.h"

#include <fmt/format.h>
#include <md5.h>

#include <random>

#include "engine/core/per_application.h"
#include "engine/core/random.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct GuidBits {
    GuidBits() {
        // The seed is complemented to give GUIDs a sequence apart from one started with the seed
        // itself. The choice is made once, when the first GUID is asked for.
        if (Application::Exists() && Application::IsSeeded())
            seeded.emplace(~*Application::Options().seed);
    }

    std::uint64_t Next() {
        return seeded ? seeded->Bits() : std::uint64_t{device()} << 32 | device();
    }

    std::optional<RandomSource> seeded;
    std::random_device device;
};

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[pending >> (bits - 6) & 63];
    }
    // Fills the last digit up with zero bits. The single byte 77 gives 19, "T", and leaves the
    // bits 01, which become 16, "Q"; with padding the text is "TQ==".
    if (bits > 0) text += kBase64Digits[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs are taken off; a third is not in the digit table and fails the lookup
    // below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::vector<std::uint8_t> bytes;
    unsigned pending = 0;
    int bits = 0;
    for (const char digit : text) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == kBase64Digits.npos) return std::nullopt;
        pending = pending << 6 | static_cast<unsigned>(value);
        // Bits left at the end are dropped: "TQ==" holds 12 bits, of which the first 8 give 77.
        for (bits += 6; bits >= 8; bits -= 8)
            bytes.push_back(static_cast<std::uint8_t>(pending >> (bits - 8)));
    }
    return bytes;
}

std::string Md5Hex(std::string_view data) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), digits);
}

std::string NewGuid() {
    GuidBits& bits = PerApplication<GuidBits>();
    const std::uint64_t high = bits.Next(), low = bits.Next();
    // The fixed 4 is the version. `low >> 50` leaves 14 bits, and 0x8000 sets the variant above
    // them, so the fourth group begins with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF,
                       high & 0xFFF, 0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Engine
