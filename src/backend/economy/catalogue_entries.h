#pragma once

#include "backend/library.h"

namespace Backend {

// What the economy's entry points share: turning handles into definitions and back.

template <class Body>
auto WithCatalogue(Body body) {
    return Enter([&](Device& device) { return body(device.economy.catalogue); });
}

/// Runs `body(device, definition)`, or reads a field, for a handle of one of the catalogue's lists.
template <class T, class Body>
auto WithListed(Handle handle, Kind kind, std::vector<T> Catalogue::* list, Body body) {
    return EnterWith(
        handle, kind,
        [&](Device& device, const Token& token) {
            return WithId(device.economy.catalogue.*list, token.id);
        },
        body);
}

template <class T>
int32_t CountListed(std::vector<T> Catalogue::* list) {
    return WithCatalogue([&](const Catalogue& catalogue) { return CountOf(catalogue.*list); });
}

template <class T>
Handle ListedAt(Kind kind, std::vector<T> Catalogue::* list, int64_t index) {
    return WithCatalogue(
        [&](const Catalogue& catalogue) { return TokenOf(kind, At(catalogue.*list, index)); });
}

template <class T>
Handle ListedWithId(Kind kind, std::vector<T> Catalogue::* list, Api::Utf8 id) {
    return WithCatalogue([&](const Catalogue& catalogue) {
        return TokenOf(kind, WithId(catalogue.*list, TextOf(id)));
    });
}

/// Runs `acquire(ledger, placement)`, which gives the new item or null, as one change.
template <class Acquire>
bool AcquireInto(Device& device, const std::string& note, Handle inventory, bool overwrite,
                 bool autoEquip, Handle* newItem, Acquire acquire) {
    const Token* target = AsToken(inventory, Kind::Inventory);
    Handle item = nullptr;
    const bool acquired = target && device.economy.Change(note, [&](Ledger& ledger) {
        item = acquire(ledger, Placement{target->id, overwrite, autoEquip});
        return item != nullptr;
    });
    if (acquired) Put(newItem, item);
    return acquired;
}

}  // namespace Backend
