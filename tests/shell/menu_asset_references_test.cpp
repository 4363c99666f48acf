/*
 * Checks the tables that give the menus their icons, flags, pack pictures and text terms. Two
 * tests use a small table written for the purpose, whose entries are chosen to show which one wins
 * and what happens when none fits. The last test loads the game's own tables and checks that
 * currencies, pack types, countries and store items have their art and texts, and that the economy
 * knows the names used.
 */
#include "shell/assets/menu_asset_references.h"

#include <gmock/gmock.h>

#include "economy/store/currency_received_popup.h"
#include "engine/core/type_of.h"
#include "engine/scene/instantiate.h"
#include "engine/text/localization.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item_info.h"
#include "support/application_test.h"

using Shell::MenuAssetReferences;
using Shell::PackType;

using HockeyBase::HockeyConstants;

namespace {

using Country = HockeyConstants::Country;
using Tolvane::Economy::VirtualItemInfoCollection;

class MenuAssetReferencesTest : public Testing::ApplicationTest {
protected:
    /// The game's own tables.
    static MenuAssetReferences& Tables() {
        return *Engine::Instantiate("shell/menu_asset_references")
                    .GetComponent<MenuAssetReferences>();
    }
    /// A small table that shows the order of the matching.
    MenuAssetReferences& Trial() {
        // The file has to exist before it is instantiated by its path on the next line.
        WriteTrial();
        return *Engine::Instantiate("trial/assets").GetComponent<MenuAssetReferences>();
    }
    void WriteTrial();
    static std::string ShapeOf(const Engine::UI::Sprite& sprite) { return sprite.Shape; }
};

void MenuAssetReferencesTest::WriteTrial() {
    // The gaps are deliberate: Pucks has no stack sprite and Norway no flag sprite, and the order
    // of Club and ClubPaid matters. The code "no" is quoted because YAML may read a bare no as
    // false.
    WriteContent("trial/assets.yaml", R"(
components:
  MenuAssetReferences:
    CurrencyIconLookups:
      - {EconomyName: Cash, Sprite: cash, FancySprite: coin, FancyStackSprite: cards}
      - {EconomyName: Pucks, Sprite: puck, FancySprite: puck}
    PackImageLookups:
      - {PackType: Gold, Sprite: star}
      - {PackType: Club, Sprite: team}
      - {PackType: ClubPaid, Sprite: jersey}
    FlagImageLookups:
      - {Country: None, Sprite: globe, ISOCountryCode: ""}
      - {Country: Sweden, Sprite: check, ISOCountryCode: se}
      - {Country: Norway, ISOCountryCode: "no"}
    AdditionalCountryCodes:
      - {CountryCode: "no", Sprite: lock}
      - {CountryCode: es, Sprite: sound}
    TournamentIconLookups:
      - {TierName: silver_shield, Icon: trophy}
)");
}

TEST_F(MenuAssetReferencesTest, LookupsTakeTheFirstMatchAndPacksMatchOnTheirFirstFourLetters) {
    const MenuAssetReferences& assets = Trial();
    EXPECT_EQ(ShapeOf(assets.GetCurrencyIcon("Cash")), "cash");
    EXPECT_EQ(ShapeOf(assets.GetFancyCurrencyIcon("Cash", true)), "cards");
    // Without a stack sprite of its own the currency still gets a picture, the puck, instead of an
    // empty sprite.
    EXPECT_EQ(ShapeOf(assets.GetFancyCurrencyIcon("Pucks", true)), "puck");
    // An unknown name is not an error: it gives an empty sprite and an empty term.
    EXPECT_FALSE(assets.GetCurrencyIcon("Gems"));
    EXPECT_EQ(assets.GetCurrencyI2Term("Gems"), "");

    // Club is listed before ClubPaid, and both begin "Club".
    EXPECT_EQ(ShapeOf(assets.GetPackSprite(PackType::ClubPaid)), "team");
    EXPECT_EQ(ShapeOf(assets.GetPackSprite(PackType::Gold)), "star");
    // No entry in the trial table begins with "Dail", so the result is empty.
    EXPECT_FALSE(assets.GetPackSprite(PackType::Daily));
    // The type is worked out from the item: "GoldPackTimer0" shares its first four letters with
    // Gold. The result may be empty, so it is asserted before it is read.
    const auto goldItem = VirtualItemInfoCollection::GetVirtualItemInfo("GoldPackTimer0");
    ASSERT_TRUE(goldItem);
    ASSERT_TRUE(assets.GetPackType(*goldItem));
    EXPECT_EQ(*assets.GetPackType(*goldItem), PackType::Gold);

    EXPECT_EQ(ShapeOf(assets.GetTournamentIcon("silver_shield")), "trophy");
    EXPECT_FALSE(assets.GetTournamentIcon("wooden_spoon"));
}

TEST_F(MenuAssetReferencesTest, ACountryCodeIsFoundInAnyCaseAndAnUnknownOneGetsTheNoneFlag) {
    const MenuAssetReferences& assets = Trial();
    EXPECT_EQ(ShapeOf(assets.GetFlagForISOCountryCode("SE")), "check");
    EXPECT_EQ(ShapeOf(assets.GetFlagForISOCountryCode("se")), "check");
    // A flag entry without a sprite leaves the code to the extra list.
    EXPECT_EQ(ShapeOf(assets.GetFlagForISOCountryCode("No")), "lock");
    // Spain has no flag entry here and is found through the additional codes alone.
    EXPECT_EQ(ShapeOf(assets.GetFlagForISOCountryCode("ES")), "sound");
    // A code in neither list falls back to the entry for None, whose sprite is the globe.
    EXPECT_EQ(ShapeOf(assets.GetFlagForISOCountryCode("XQ")), "globe");
    EXPECT_EQ(ShapeOf(assets.GetFlagSprite(Country::Sweden)), "check");
}

TEST_F(MenuAssetReferencesTest, TheGameHasArtAndTextsForEveryCurrencyPackAndCountry) {
    const MenuAssetReferences& assets = Tables();
    for (const char* currency :
         {"Cash", "Pucks", "Blueprints", "Training", "Contracts", "Medical", "Strategy"}) {
        EXPECT_TRUE(assets.GetCurrencyIcon(currency)) << currency;
        // The rewards, offers and prices that look a currency's icon up by name draw the one
        // the top bar and the counters draw.
        EXPECT_EQ(ShapeOf(Engine::UI::Sprite::Find(Economy::CurrencyIconOf(currency))),
                  ShapeOf(assets.GetCurrencyIcon(currency)))
            << currency;
        // The texture is checked, not just the sprite, so an entry that names a picture which was
        // not loaded fails too.
        EXPECT_TRUE(assets.GetFancyCurrencyIcon(currency, false).Texture) << currency;
        EXPECT_TRUE(assets.GetCurrencyParticleMaterial(currency)) << currency;
        EXPECT_TRUE(Engine::Localization::HasTerm(assets.GetCurrencyI2Term(currency))) << currency;
        EXPECT_TRUE(Tolvane::Economy::CurrencyCollection::GetCurrency(currency)) << currency;
    }
    // Walks the pack types by number, which relies on their values running from 0 without gaps.
    // The number goes into the failure message, as there is no name at hand.
    for (int type = 0; type < Shell::kPackTypeCount; ++type) {
        const auto packType = static_cast<PackType>(type);
        const MenuAssetReferences::PackImageLookup* entry = assets.GetPackImageLookup(packType);
        ASSERT_TRUE(entry) << type;
        EXPECT_TRUE(entry->Sprite.Texture) << type;
        EXPECT_TRUE(Engine::Localization::HasTerm(entry->I2Term)) << type;
    }
    const Engine::TypeInfo& countries = Engine::TypeOf<Country>();
    // The walk ends at Portugal, so a country given a higher number is not covered until this
    // bound is moved.
    for (int country = 0; country <= static_cast<int>(Country::Portugal); ++country) {
        const auto* entry = assets.GetFlagImageLookup(static_cast<Country>(country));
        ASSERT_TRUE(entry) << countries.EnumName(country);
        EXPECT_TRUE(entry->Sprite.Texture) << countries.EnumName(country);
        // Looking up an entry's own code must lead back to its sprite. Two countries that shared a
        // code but not a flag would fail here.
        EXPECT_EQ(assets.GetFlagForISOCountryCode(entry->ISOCountryCode), entry->Sprite);
    }
    // A store item is an item of the catalogue, or a trade of one currency for another.
    const auto sold = [](const std::string& name) {
        for (const auto& currency : Tolvane::Economy::CurrencyCollection::Currencies()) {
            if (currency->GetCurrencyExchange(name)) return true;
        }
        try {
            return VirtualItemInfoCollection::GetVirtualItemInfo(name) != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    };
    for (const auto& entry : assets.StoreItemLookups) {
        EXPECT_TRUE(sold(entry.EconomyName)) << entry.EconomyName;
        EXPECT_TRUE(Engine::Localization::HasTerm(entry.I2Term)) << entry.EconomyName;
        EXPECT_TRUE(entry.Sprite.Texture) << entry.EconomyName;
    }
    // The real table must know the same tier name that the trial table uses.
    EXPECT_TRUE(assets.GetTournamentIcon("silver_shield"));
}

}  // namespace
