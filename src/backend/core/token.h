#pragma once

#include <string>
#include <string_view>

#include "backend/api/objects.h"
#include "backend/core/object.h"

namespace Backend {

/// What a token stands for; also its class code.
enum class Kind : int32_t {
    SaveRecord = 10,
    WaitingSave,
    CloudUser,
    Currency,
    Exchange,
    Level,
    LevelBonus,
    Reward,
    Bundle,
    ItemInfo,
    Item,
    Inventory,
    Slot,
    Product,
    Transaction,
    Feature,
    Offer,
    FlashSale,
    BundleCurrency = static_cast<int32_t>(Api::BundleEntryClass::Currency),
    BundleFeature,
    BundleItem,
    BundleXP,
    LiveEventType,
    LiveEventGroup,
    LiveEvent,
    Leaderboard,
    Score,
    Message,
    FriendRequest,
    Friend,
    FriendMapping,
    GiftReceived,
    GiftSent,
    NotificationResponse,
    SocialService,
};

/// The object behind a borrowed handle: a name, and no state. Equal names give the same address
/// for the life of the process and different names never do, so a handle that a caller has cached
/// survives reloads, user switches and a new set-up, and then reads the current state.
struct Token final : Object {
    Token(Kind itsKind, std::string_view itsId, int64_t itsNumber, std::string_view itsScope)
        : kind(itsKind), id(itsId), number(itsNumber), scope(itsScope) {}
    int32_t ClassCode() const override { return static_cast<int32_t>(kind); }

    const Kind kind;
    const std::string id;
    const int64_t number;
    const std::string scope;  ///< what the id is unique in, such as a user or an inventory
};

Handle TokenFor(Kind kind, std::string_view id, int64_t number = 0, std::string_view scope = {});
/// Null unless the handle is a token of this kind.
const Token* AsToken(Handle handle, Kind kind);

inline Api::Utf8 IdOf(Handle handle, Kind kind) {
    const Token* token = AsToken(handle, kind);
    return token ? token->id.c_str() : nullptr;
}

/// Null for an empty id.
inline Handle TokenIfAny(Kind kind, std::string_view id) {
    return id.empty() ? nullptr : TokenFor(kind, id);
}

/// The token of something with an `id`, or of an id itself; null for null.
template <class T>
Handle TokenOf(Kind kind, const T* thing, std::string_view scope = {}) {
    if constexpr (std::is_same_v<T, std::string>) {
        return thing ? TokenFor(kind, *thing, 0, scope) : nullptr;
    } else {
        return thing ? TokenFor(kind, thing->id, 0, scope) : nullptr;
    }
}

/// The element at a position that a caller gave; null outside the list.
template <class List>
auto At(List& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<size_t>(index)] : nullptr;
}

inline Handle HandleAt(const std::vector<Handle>& handles, int32_t index) {
    const Handle* handle = At(handles, index);
    return handle ? *handle : nullptr;
}

/// The token of a row of the cloud's store. Row ids are never used again.
inline Handle RowToken(Kind kind, int64_t id) {
    return TokenFor(kind, "", id);
}

/// For rows whose first column is their id.
template <class Rows>
std::vector<Handle> TokensOf(Kind kind, const Rows& rows) {
    std::vector<Handle> tokens;
    for (const auto& row : rows) tokens.push_back(RowToken(kind, row.Integer(0)));
    return tokens;
}

/// The element with this `id`, or null.
template <class List, class Id>
auto WithId(List& list, const Id& id) -> decltype(&list[0]) {
    for (auto& element : list) {
        if (element.id == id) return &element;
    }
    return nullptr;
}

template <class List>
int32_t CountOf(const List& list) {
    return static_cast<int32_t>(list.size());
}

}  // namespace Backend
