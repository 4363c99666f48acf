#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/drawing/sprite.h"
#include "players/player_rating.h"
#include "shell/pack_type.h"

namespace Engine {
class Material;
}

namespace Tolvane::Economy {
class VirtualItem;
class VirtualItemInfo;
}  // namespace Tolvane::Economy

namespace Shell {

/// The art and the terms that menus show for the economy's names and codes: currencies, packs,
/// store items, countries and competition tiers. The tables are content; this only looks up. Each
/// lookup takes the first entry that matches, and gives null or empty where none does.
class MenuAssetReferences : public Engine::Component {
public:
    using Sprite = Engine::UI::Sprite;
    using MaterialPtr = std::shared_ptr<Engine::Material>;
    using Country = HockeyBase::HockeyConstants::Country;
    using VirtualItemInfo = Tolvane::Economy::VirtualItemInfo;
    using VirtualItem = Tolvane::Economy::VirtualItem;

    struct CurrencyIconLookup {
        std::string EconomyName;
        Engine::UI::Sprite Sprite;
        MaterialPtr ParticleMaterial;
        std::string I2Term;
        Engine::UI::Sprite FancySprite;
        Engine::UI::Sprite FancyStackSprite;  ///< optional
    };
    struct PackImageLookup {
        Shell::PackType PackType = Shell::PackType::Free;
        Engine::UI::Sprite Sprite;
        MaterialPtr Material;
        std::string I2Term;
    };
    struct StoreItemLookup {
        std::string EconomyName;
        std::string I2Term;
        Engine::UI::Sprite Sprite;
    };
    struct FlagImageLookup {
        HockeyBase::HockeyConstants::Country Country = HockeyBase::HockeyConstants::Country::None;
        Engine::UI::Sprite Sprite;
        std::string ISOCountryCode;  ///< lower case
    };
    struct TournamentImageLookup {
        std::string TierName;
        Engine::UI::Sprite Icon;
    };
    struct CountryCodeLookup {
        std::string CountryCode;  ///< lower case
        Engine::UI::Sprite Sprite;
    };

    std::vector<CurrencyIconLookup> CurrencyIconLookups;
    std::vector<PackImageLookup> PackImageLookups;
    std::vector<StoreItemLookup> StoreItemLookups;
    std::vector<FlagImageLookup> FlagImageLookups;
    std::vector<TournamentImageLookup> TournamentIconLookups;
    /// Flags of the codes that no `Country` covers.
    std::vector<CountryCodeLookup> AdditionalCountryCodes;

    /// The one in the menu scene; null elsewhere.
    static MenuAssetReferences* Instance();

    const CurrencyIconLookup* GetCurrencyIconLookup(std::string_view currencyName) const;
    Sprite GetCurrencyIcon(std::string_view currencyName) const;
    MaterialPtr GetCurrencyParticleMaterial(std::string_view currencyName) const;
    std::string GetCurrencyI2Term(std::string_view currencyName) const;
    /// The stack's picture where it has one and `stack` asks for it.
    Sprite GetFancyCurrencyIcon(std::string_view currencyName, bool stack) const;

    // Packs match on the first four letters of their type's name, which begin the item ids too.
    const PackImageLookup* GetPackImageLookup(const VirtualItemInfo& info) const;
    const PackImageLookup* GetPackImageLookup(const VirtualItem& item) const;
    const PackImageLookup* GetPackImageLookup(PackType packType) const;
    /// Null without a match.
    const PackType* GetPackType(const VirtualItemInfo& info) const;
    Sprite GetPackSprite(const VirtualItemInfo& info) const;
    Sprite GetPackSprite(const VirtualItem& item) const;
    Sprite GetPackSprite(PackType packType) const;
    MaterialPtr GetPackMaterial(PackType packType) const;
    std::string GetPackI2Term(const VirtualItemInfo& info) const;
    std::string GetPackI2Term(PackType packType) const;

    const StoreItemLookup* GetStoreItemLookup(std::string_view economyName) const;
    Sprite GetStoreItemSprite(std::string_view economyName) const;
    Sprite GetStoreItemSprite(const VirtualItemInfo& info) const;
    std::string GetStoreItemI2Term(std::string_view economyName) const;
    std::string GetStoreItemI2Term(const VirtualItemInfo& info) const;

    const FlagImageLookup* GetFlagImageLookup(Country country) const;
    Sprite GetFlagSprite(Country country) const;
    /// In any case; an unknown code is logged and gets the flag of `Country::None`.
    Sprite GetFlagForISOCountryCode(std::string_view isoCountryCode) const;

    const TournamentImageLookup* GetTournamentIconLookup(std::string_view iconName) const;
    Sprite GetTournamentIcon(std::string_view iconName) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    const PackImageLookup* FindPack(std::string_view name) const;
};

}  // namespace Shell
