#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "club/cards/card.h"
#include "shell/pack_type.h"

namespace Club {
class PlayerSearchList;
class TeamList;
struct EconomyPackSettings;
}  // namespace Club

namespace Economy {

struct PackRow;

/// A pack whose cards have been drawn. Nothing changes hands until it is applied.
class Pack {
public:
    using PackType = Shell::PackType;
    static constexpr int kPackTypeCount = Shell::kPackTypeCount;

    /// What one draw can give.
    enum class PackCard {
        CommonPlayer,
        BronzePlayer,
        SilverPlayer,
        GoldPlayer,
        LegendaryPlayer,
        Cash,
        Pucks,
        Arena,
        Training,
        Medical,
        Contracts,
        Strategy,
    };

    /// What the code knows of one kind of pack, under the kind's name rather than its number.
    struct KindRow {
        PackType type;
        std::optional<Club::Card::Rarity> rarity;  ///< of the cards that the kind is named after
        std::string_view nameTerm;                 ///< what the user reads
    };
    static std::span<const KindRow> KindRows();
    /// Null for a number that names no kind.
    static const KindRow* RowOf(PackType type);
    /// The kind named after a rarity: none below Bronze.
    static std::optional<PackType> KindOfRarity(Club::Card::Rarity rarity);

    /// The rarity of the player that a draw gives; none for currencies.
    struct CardRow {
        PackCard kind;
        std::optional<Club::Card::Rarity> rarity;
    };
    static std::span<const CardRow> CardRows();
    static std::optional<Club::Card::Rarity> RarityOf(PackCard kind);

    PackType Type = PackType::Free;
    int Tier = 0;
    std::vector<std::shared_ptr<Club::Card>> Cards;
    int Cash = 0, Pucks = 0;  ///< beside the cards

    /// Every pack is drawn here: from the club's row for the kind and tier, with the club's pack
    /// settings and player databases. Null without such a row, or as `GeneratePack` gives.
    static std::shared_ptr<Pack> GenerateCardPack(PackType packType, int tier);
    /// The row that `GenerateCardPack` draws from, for showing what a pack holds; null if none.
    static const PackRow* FindRow(PackType packType, int tier);
    /// The guaranteed cards, then random ones up to the pack size. Null if the row can give players
    /// and a database is missing.
    static std::shared_ptr<Pack> GeneratePack(const PackRow& spec,
                                              const Club::EconomyPackSettings& packOptions,
                                              const Club::PlayerSearchList* searchList,
                                              const Club::TeamList* playerSource);
    /// Both ends included; large, round bounds give a round amount.
    static int SmartRandom(int min, int inclusiveMax);
    /// By the first four letters of an item's or a reward's name.
    static PackType GetPackTypeFromPrefixMatch(std::string_view economyName);

    /// Gives the cards to the club and pays out the currencies, once.
    void Apply();

private:
    bool _consumed = false;
};

/// What tells the kinds of card that a draw can produce apart.
struct CardExtensions {
    static constexpr bool IsPlayerCard(Pack::PackCard kind) {
        return kind >= Pack::PackCard::CommonPlayer && kind <= Pack::PackCard::LegendaryPlayer;
    }
};

}  // namespace Economy
