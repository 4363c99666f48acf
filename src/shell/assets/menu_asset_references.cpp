/*
 * Registers the lookup tables' fields with the engine's type system and answers the menus'
 * searches in them. A search scans its table from the front and returns a pointer to the entry;
 * the getters for sprites, materials and terms build on that and turn a missing entry into an
 * empty value. The pointers lead into the component's own vectors, so they hold only while the
 * component lives and its tables are not changed. The enabled component registers itself per
 * application, which is how `Instance` finds it.
 */
#include "shell/assets/menu_asset_references.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/type_of.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/material.h"
#include "sdk/economy/virtual_item.h"
#include "sdk/economy/virtual_item_info.h"

namespace Shell {

using Lookups = MenuAssetReferences;

// The quoted names stand apart from the C++ members: renaming a member does not rename the
// registered field, and changing the string does.
ENGINE_TYPE(MenuAssetReferences::CurrencyIconLookup)
    .Field("EconomyName", &Lookups::CurrencyIconLookup::EconomyName)
    .Field("Sprite", &Lookups::CurrencyIconLookup::Sprite)
    .Field("ParticleMaterial", &Lookups::CurrencyIconLookup::ParticleMaterial)
    .Field("I2Term", &Lookups::CurrencyIconLookup::I2Term)
    .Field("FancySprite", &Lookups::CurrencyIconLookup::FancySprite)
    .Field("FancyStackSprite", &Lookups::CurrencyIconLookup::FancyStackSprite);

ENGINE_TYPE(MenuAssetReferences::PackImageLookup)
    .Field("PackType", &Lookups::PackImageLookup::PackType)
    .Field("Sprite", &Lookups::PackImageLookup::Sprite)
    .Field("Material", &Lookups::PackImageLookup::Material)
    .Field("I2Term", &Lookups::PackImageLookup::I2Term);

ENGINE_TYPE(MenuAssetReferences::StoreItemLookup)
    .Field("EconomyName", &Lookups::StoreItemLookup::EconomyName)
    .Field("I2Term", &Lookups::StoreItemLookup::I2Term)
    .Field("Sprite", &Lookups::StoreItemLookup::Sprite);

ENGINE_TYPE(MenuAssetReferences::FlagImageLookup)
    .Field("Country", &Lookups::FlagImageLookup::Country)
    .Field("Sprite", &Lookups::FlagImageLookup::Sprite)
    .Field("ISOCountryCode", &Lookups::FlagImageLookup::ISOCountryCode);

ENGINE_TYPE(MenuAssetReferences::TournamentImageLookup)
    .Field("TierName", &Lookups::TournamentImageLookup::TierName)
    .Field("Icon", &Lookups::TournamentImageLookup::Icon);

ENGINE_TYPE(MenuAssetReferences::CountryCodeLookup)
    .Field("CountryCode", &Lookups::CountryCodeLookup::CountryCode)
    .Field("Sprite", &Lookups::CountryCodeLookup::Sprite);

ENGINE_TYPE(MenuAssetReferences, Engine::Component)
    .Field("CurrencyIconLookups", &MenuAssetReferences::CurrencyIconLookups)
    .Field("PackImageLookups", &MenuAssetReferences::PackImageLookups)
    .Field("StoreItemLookups", &MenuAssetReferences::StoreItemLookups)
    .Field("FlagImageLookups", &MenuAssetReferences::FlagImageLookups)
    .Field("TournamentIconLookups", &MenuAssetReferences::TournamentIconLookups)
    .Field("AdditionalCountryCodes", &MenuAssetReferences::AdditionalCountryCodes);

namespace {

// How many characters of a pack's name count. Types whose names share these are one and the same
// to the lookup, and the earlier table entry wins.
constexpr std::size_t kPackPrefix = 4;

// The pointer leads into `list`, so pass a table that outlives it, never a temporary.
template <class List, class Matches>
auto* First(const List& list, Matches matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

// Takes the name from the engine's type table, so renaming a `PackType` value there can change
// which item ids match it.
std::string PackTypeName(PackType type) {
    return Engine::TypeOf<PackType>().EnumName(static_cast<std::int64_t>(type));
}

/// The same in every language: only A to Z change.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // "CA" becomes "ca". Digits, signs and the bytes of non-ASCII letters stay as they are.
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

// A type of its own, so that the reference has its own place in the per-application storage, which
// is asked for by type.
struct Registered {
    Engine::Ref<MenuAssetReferences> instance;
};

}  // namespace

MenuAssetReferences* MenuAssetReferences::Instance() {
    return Engine::PerApplication<Registered>().instance;
}

// The component enabled last takes the place of any before it.
void MenuAssetReferences::OnEnable() {
    Engine::PerApplication<Registered>().instance = this;
}

void MenuAssetReferences::OnDisable() {
    // If B was enabled after A, disabling A must leave B registered; without the test B would be
    // lost.
    if (Instance() == this) Engine::PerApplication<Registered>().instance = nullptr;
}

// Currencies.

const Lookups::CurrencyIconLookup* MenuAssetReferences::GetCurrencyIconLookup(
    std::string_view currencyName) const {
    // The whole name must match, including its case.
    return First(CurrencyIconLookups, [&](const CurrencyIconLookup& entry) {
        return entry.EconomyName == currencyName;
    });
}

Lookups::Sprite MenuAssetReferences::GetCurrencyIcon(std::string_view currencyName) const {
    const CurrencyIconLookup* entry = GetCurrencyIconLookup(currencyName);
    return entry ? entry->Sprite : Sprite{};
}

Lookups::MaterialPtr MenuAssetReferences::GetCurrencyParticleMaterial(
    std::string_view currencyName) const {
    const CurrencyIconLookup* entry = GetCurrencyIconLookup(currencyName);
    return entry ? entry->ParticleMaterial : nullptr;
}

std::string MenuAssetReferences::GetCurrencyI2Term(std::string_view currencyName) const {
    const CurrencyIconLookup* entry = GetCurrencyIconLookup(currencyName);
    return entry ? entry->I2Term : "";
}

Lookups::Sprite MenuAssetReferences::GetFancyCurrencyIcon(std::string_view currencyName,
                                                          bool stack) const {
    const CurrencyIconLookup* entry = GetCurrencyIconLookup(currencyName);
    if (!entry) return {};
    // Asking for the stack where the entry has none falls back to the single fancy picture. It
    // does not fall back further to the plain `Sprite`, so the result is empty if `FancySprite`
    // is.
    return stack && entry->FancyStackSprite ? entry->FancyStackSprite : entry->FancySprite;
}

// Packs.

const Lookups::PackImageLookup* MenuAssetReferences::FindPack(std::string_view name) const {
    // A name shorter than the prefix matches nothing, so a pack type with a name under four
    // letters could not be found either.
    if (name.size() < kPackPrefix) return nullptr;
    const std::string_view prefix = name.substr(0, kPackPrefix);
    return First(PackImageLookups, [&](const PackImageLookup& entry) {
        // The view is of a temporary string, which lasts until the comparison is done; do not keep
        // the view in a variable. The name is built anew for each entry tried. An id that starts
        // with "Free" matches an entry whose type name starts with "Free", whatever follows in
        // either.
        return std::string_view(PackTypeName(entry.PackType)).substr(0, kPackPrefix) == prefix;
    });
}

const Lookups::PackImageLookup* MenuAssetReferences::GetPackImageLookup(
    const VirtualItemInfo& info) const {
    return FindPack(info.ID());
}

const Lookups::PackImageLookup* MenuAssetReferences::GetPackImageLookup(
    const VirtualItem& item) const {
    // Held in a local so that the info stays alive during the lookup. An item without info is
    // treated like one without a match.
    const auto info = item.Info();
    return info ? GetPackImageLookup(*info) : nullptr;
}

// Goes by name too and does not compare the enum values, so a type gets the same entry as an item
// id with its prefix. That entry can carry another `PackType` if it shares the four letters and
// stands earlier.
const Lookups::PackImageLookup* MenuAssetReferences::GetPackImageLookup(PackType packType) const {
    return FindPack(PackTypeName(packType));
}

// A pointer lets null mean "no match", which a plain value could not, as `Free` is a real type. It
// points into the table entry.
const PackType* MenuAssetReferences::GetPackType(const VirtualItemInfo& info) const {
    const PackImageLookup* entry = GetPackImageLookup(info);
    return entry ? &entry->PackType : nullptr;
}

Lookups::Sprite MenuAssetReferences::GetPackSprite(const VirtualItemInfo& info) const {
    const PackImageLookup* entry = GetPackImageLookup(info);
    return entry ? entry->Sprite : Sprite{};
}

// Empty as well when the item has no info.
Lookups::Sprite MenuAssetReferences::GetPackSprite(const VirtualItem& item) const {
    const PackImageLookup* entry = GetPackImageLookup(item);
    return entry ? entry->Sprite : Sprite{};
}

Lookups::Sprite MenuAssetReferences::GetPackSprite(PackType packType) const {
    const PackImageLookup* entry = GetPackImageLookup(packType);
    return entry ? entry->Sprite : Sprite{};
}

Lookups::MaterialPtr MenuAssetReferences::GetPackMaterial(PackType packType) const {
    const PackImageLookup* entry = GetPackImageLookup(packType);
    return entry ? entry->Material : nullptr;
}

std::string MenuAssetReferences::GetPackI2Term(const VirtualItemInfo& info) const {
    const PackImageLookup* entry = GetPackImageLookup(info);
    return entry ? entry->I2Term : "";
}

std::string MenuAssetReferences::GetPackI2Term(PackType packType) const {
    const PackImageLookup* entry = GetPackImageLookup(packType);
    return entry ? entry->I2Term : "";
}

// Store items.

const Lookups::StoreItemLookup* MenuAssetReferences::GetStoreItemLookup(
    std::string_view economyName) const {
    // Compares the whole name, unlike the packs: an id that merely begins like an entry's name
    // does not match.
    return First(StoreItemLookups,
                 [&](const StoreItemLookup& entry) { return entry.EconomyName == economyName; });
}

Lookups::Sprite MenuAssetReferences::GetStoreItemSprite(std::string_view economyName) const {
    const StoreItemLookup* entry = GetStoreItemLookup(economyName);
    return entry ? entry->Sprite : Sprite{};
}

Lookups::Sprite MenuAssetReferences::GetStoreItemSprite(const VirtualItemInfo& info) const {
    // The item's id serves as the economy name, so the table must spell `EconomyName` just as the
    // id.
    return GetStoreItemSprite(info.ID());
}

std::string MenuAssetReferences::GetStoreItemI2Term(std::string_view economyName) const {
    const StoreItemLookup* entry = GetStoreItemLookup(economyName);
    return entry ? entry->I2Term : "";
}

std::string MenuAssetReferences::GetStoreItemI2Term(const VirtualItemInfo& info) const {
    return GetStoreItemI2Term(info.ID());
}

// Flags.

const Lookups::FlagImageLookup* MenuAssetReferences::GetFlagImageLookup(Country country) const {
    return First(FlagImageLookups,
                 [&](const FlagImageLookup& entry) { return entry.Country == country; });
}

Lookups::Sprite MenuAssetReferences::GetFlagSprite(Country country) const {
    const FlagImageLookup* entry = GetFlagImageLookup(country);
    return entry ? entry->Sprite : Sprite{};
}

// Tries the countries' own flags, then the additional codes, and last the flag of `Country::None`.
Lookups::Sprite MenuAssetReferences::GetFlagForISOCountryCode(
    std::string_view isoCountryCode) const {
    // Only the argument is lowered, so a table entry written with capitals would never match.
    const std::string code = LowerCase(isoCountryCode);
    Sprite sprite;
    if (const auto* entry = First(FlagImageLookups, [&](const FlagImageLookup& flag) {
            return flag.ISOCountryCode == code;
        })) {
        sprite = entry->Sprite;
    }
    // Tests the sprite and not the entry: a country that is listed without a picture still gets
    // its chance in the second table.
    if (!sprite) {
        if (const auto* entry = First(AdditionalCountryCodes, [&](const CountryCodeLookup& flag) {
                return flag.CountryCode == code;
            })) {
            sprite = entry->Sprite;
        }
    }
    if (sprite) return sprite;
    Engine::Log::Warning("Unknown country code: " + code);
    // This can be empty too, if the table has no picture for `Country::None`; callers must allow
    // for that.
    return GetFlagSprite(Country::None);
}

// Competition tiers.

const Lookups::TournamentImageLookup* MenuAssetReferences::GetTournamentIconLookup(
    std::string_view iconName) const {
    // The argument is compared with `TierName`; the entry's `Icon` is what is found, not what is
    // searched.
    return First(TournamentIconLookups,
                 [&](const TournamentImageLookup& entry) { return entry.TierName == iconName; });
}

Lookups::Sprite MenuAssetReferences::GetTournamentIcon(std::string_view iconName) const {
    const TournamentImageLookup* entry = GetTournamentIconLookup(iconName);
    // A tier without an entry gives an empty sprite and, unlike an unknown country code, no
    // warning in the log.
    return entry ? entry->Icon : Sprite{};
}

}  // namespace Shell
