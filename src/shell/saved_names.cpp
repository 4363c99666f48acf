#include "engine/core/type_table.h"

namespace Shell {

namespace {

/// The game's own namespaces came after its first saves, which name the classes in them as though
/// they were not there: "PlayerCard", not "Club.PlayerCard".
[[maybe_unused]] const bool kSavedWithoutTheirNamespace = [] {
    for (const char* space : {"Club", "Economy", "Shell", "Online"})
        Engine::StoreWithoutNamespace(space);
    return true;
}();

}  // namespace

}  // namespace Shell
