#pragma once

namespace Shell {

/// The kinds of card pack, as the store sells them, the menus show them and the saves keep them.
/// Saved as numbers: a new kind goes at the end.
enum class PackType { Free, Club, Bronze, Silver, Gold, Legendary, Daily, ClubPaid };
inline constexpr int kPackTypeCount = 8;

}  // namespace Shell
