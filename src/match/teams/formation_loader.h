#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "match/teams/formation.h"

// Reads the "FDAT" file: the magic, then chunks of a two-letter id, a 16-bit length, four spare
// bytes, a 16-byte name and pairs of 32-bit centimetres from the rink's corner, all little-endian.
// Damaged data throws `std::runtime_error`.
namespace HockeyBase {

using Bytes = std::span<const uint8_t>;

inline constexpr std::string_view kMagic = "FDAT";
inline constexpr std::string_view kFormationChunkId = "FO";
inline constexpr std::string_view kPositionChunkId = "PO";
inline constexpr size_t kNameOffset = 8;
inline constexpr size_t kNameLength = 16;
inline constexpr size_t kHeaderLength = kNameOffset + kNameLength;
inline constexpr size_t kPointLength = 8;

inline constexpr size_t EXPECTED_POSITION_CHUNK_LENGTH =
    kHeaderLength + kPointLength * kPlayerPositionCount;
inline constexpr size_t EXPECTED_FORMATION_CHUNK_LENGTH =
    kHeaderLength + kPointLength * kPlayerPositionCount * GRID_Y_COUNT * GRID_X_COUNT;

FormationData LoadBinaryFormationData(std::string_view resourceName);
FormationData LoadBinaryFormationData(Bytes bytes);
Formation LoadBinaryFormation(Bytes bytes, size_t byteOffset);
Position LoadBinaryPosition(Bytes bytes, size_t byteOffset);

/// Centimetres to metres.
constexpr float GetFloatFromInt(int32_t value) {
    return static_cast<float>(value) / 100.0f;
}

}  // namespace HockeyBase
