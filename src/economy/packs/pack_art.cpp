/*
 * Maps each kind of pack to its menu colours, held here, and to its name term, read from the kind
 * table in Pack.
 */
#include "economy/packs/pack_art.h"

namespace Economy {

PackLook PackLookOf(Pack::PackType type) {
    using enum Pack::PackType;
    switch (type) {
        case Free: return {Engine::Color::FromHex(0x3F8FD2), Engine::Color::FromHex(0xCFE8FF)};
        // Both club kinds look the same, just as they share a name term.
        case Club:
        case ClubPaid: return {Engine::Color::FromHex(0x2E9E6A), Engine::Color::FromHex(0xFFC233)};
        case Bronze: return {Engine::Color::FromHex(0xB56A3A), Engine::Color::FromHex(0xF2C49B)};
        case Silver: return {Engine::Color::FromHex(0x8C9BAE), Engine::Color::FromHex(0xF4F7FB)};
        case Gold: return {Engine::Color::FromHex(0xD9A21B), Engine::Color::FromHex(0xFFF1B8)};
        case Legendary: return {Engine::Color::FromHex(0x7A3FC4), Engine::Color::FromHex(0xFF7AD9)};
        case Daily: return {Engine::Color::FromHex(0xE5393F), Engine::Color::FromHex(0xFFD3D5)};
    }
    // Reached only by a number outside the enum, which gets plain white instead of failing.
    return {Engine::kWhite, Engine::kWhite};
}

std::string_view PackNameTermOf(Pack::PackType type) {
    const Pack::KindRow* row = Pack::RowOf(type);
    return row ? row->nameTerm : "";
}

}  // namespace Economy
