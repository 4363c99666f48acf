/*
 * Turns the bytes of a formation file into named formations and positions. The main loop checks
 * the magic, then walks from chunk to chunk by their stored lengths and hands each known kind to
 * its own loader. `Chunk` does the bounds checks and decoding: the constructor secures the header,
 * and `RequireLength` must pass before points are read.
 */
#include "match/teams/formation_loader.h"

#include <stdexcept>

#include "engine/content/files.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"

namespace HockeyBase {
namespace {

/// One chunk, known to lie inside the file.
class Chunk {
public:
    Chunk(Bytes file, size_t offset) {
        // The offset is compared first, because the unsigned subtraction would wrap if it lay past
        // the end.
        if (offset > file.size() || file.size() - offset < kHeaderLength)
            throw std::runtime_error("Formation data ends inside a chunk header.");
        _rest = file.subspan(offset);
    }

    std::string_view Id() const { return Text(0, 2); }
    // The low byte comes first: 0x10 0x02 is 528. The length counts from the start of the chunk,
    // header included.
    size_t Length() const { return _rest[2] | _rest[3] << 8; }

    void RequireLength(std::string_view kind, size_t minimum) const {
        if (Length() < minimum) {
            throw std::runtime_error(
                fmt::format("{} chunk is too small. Expected a chunk of at least length {}, but "
                            "chunk data indicates a length of {}.",
                            kind, minimum, Length()));
        }
        // The stored length may exceed the minimum, so it is also held against the bytes that are
        // left.
        if (Length() > _rest.size())
            throw std::runtime_error("Formation data ends inside a chunk.");
    }

    std::string Name() const {
        const std::string_view field = Text(kNameOffset, kNameLength);
        // A name that fills all 16 bytes has no terminator and is taken whole; a shorter one ends
        // at its first zero.
        return std::string(field.back() == '\0' ? field.substr(0, field.find('\0')) : field);
    }

    Engine::Vector2 NextPoint() {
        // Two separate statements fix the reading order, x before y. The subtraction then moves
        // the origin from the rink's corner to its centre.
        const float x = NextMetres();
        const float y = NextMetres();
        return {x - kHalfRinkWidth, y - kHalfRinkLength};
    }

private:
    std::string_view Text(size_t offset, size_t length) const {
        return {reinterpret_cast<const char*>(_rest.data()) + offset, length};
    }

    float NextMetres() {
        // The bytes are gathered unsigned, so that shifting into the top bit is well defined; the
        // cast then restores the sign.
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= uint32_t{_rest[_next++]} << shift;
        return GetFloatFromInt(static_cast<int32_t>(bits));
    }

    Bytes _rest;
    size_t _next = kHeaderLength;
};

}  // namespace

FormationData LoadBinaryFormationData(std::string_view resourceName) {
    const auto file = Engine::Resources::FindFile(resourceName, ".fdat");
    if (!file)
        throw std::runtime_error(fmt::format("There is no formation data '{}'.", resourceName));
    return LoadBinaryFormationData(Engine::ReadBinaryFile(file->path));
}

FormationData LoadBinaryFormationData(Bytes bytes) {
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        throw std::runtime_error("Binary data does not have a valid 'FDAT' header.");
    }
    FormationData data;
    for (size_t offset = kMagic.size(); offset < bytes.size();) {
        const Chunk chunk(bytes, offset);
        if (chunk.Id() == kFormationChunkId) {
            // A repeated name replaces the earlier entry.
            data.formations[chunk.Name()] = LoadBinaryFormation(bytes, offset);
        } else if (chunk.Id() == kPositionChunkId) {
            data.positions[chunk.Name()] = LoadBinaryPosition(bytes, offset);
        } else {
            // Requiring at least a header's length keeps the loop moving: a length of zero would
            // leave the offset where it is for ever.
            chunk.RequireLength("Unknown", kHeaderLength);
            Engine::Log::Warning(
                "Found unknown chunk type in formation data with ID {0}{1}; skipping.",
                bytes[offset], bytes[offset + 1]);
        }
        // The step uses the stored length, so extra bytes after the expected points are skipped.
        offset += chunk.Length();
    }
    return data;
}

Formation LoadBinaryFormation(Bytes bytes, size_t byteOffset) {
    Chunk chunk(bytes, byteOffset);
    chunk.RequireLength("Formation", EXPECTED_FORMATION_CHUNK_LENGTH);
    Formation formation{chunk.Name()};
    // The points are stored by line position, then row, then column, and the loops must keep that
    // order.
    for (Formation::Grid& grid : formation.positions) {
        for (Formation::Row& row : grid) {
            for (Engine::Vector2& point : row) point = chunk.NextPoint();
        }
    }
    return formation;
}

Position LoadBinaryPosition(Bytes bytes, size_t byteOffset) {
    Chunk chunk(bytes, byteOffset);
    chunk.RequireLength("Position", EXPECTED_POSITION_CHUNK_LENGTH);
    Position position{chunk.Name()};
    for (Engine::Vector2& point : position.positions) point = chunk.NextPoint();
    return position;
}

}  // namespace HockeyBase
