/*
 * Draws packs of cards from a row of odds and bounds, and later pays their contents out to the
 * club. GenerateCardPack finds the row through the franchise manager and hands it to GeneratePack,
 * where one CardMaker turns first the guaranteed kinds and then random ones into cards. Two static
 * tables tie pack kinds and card kinds to rarities, and the lookups scan them by value rather than
 * by position. Drawing leaves balances and roster alone; Apply changes both, and needs the economy
 * controller and the franchise manager to exist by then.
 */
#include "economy/packs/pack.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/search/player_search.h"
#include "economy/packs/pack_specification.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "sdk/core/save_group.h"
#include "sdk/economy/currency.h"

namespace Economy {

using Club::Card;
using Club::CurrencyCard;
using Club::EconomyController;
using Club::EconomyPackSettings;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using Club::PlayerSearch;
using Club::PlayerSearchData;
using Club::PlayerSearchList;
using Club::TeamList;

using CurrencyType = CurrencyCard::CurrencyType;
using PackCard = Pack::PackCard;

}  // namespace Economy

namespace Log = Engine::Log;

namespace Economy {

ENGINE_ENUM(PackCard).Values({"CommonPlayer", "BronzePlayer", "SilverPlayer", "GoldPlayer",
                              "LegendaryPlayer", "Cash", "Pucks", "Arena", "Training", "Medical",
                              "Contracts", "Strategy"});

namespace {

/// Before a place is left empty, because every rarity that it could hold has no players.
constexpr int kMostDrawsForAPlace = 100;

// Turns card kinds into cards during one GeneratePack call. It keeps references to the row and the
// settings and a bare pointer to the teams, so it must not outlive them.
class CardMaker {
public:
    CardMaker(const PackRow& row, const EconomyPackSettings& settings,
              const PlayerSearchList* players, const TeamList* teams)
        : _row(row), _settings(settings), _teams(teams) {
        // Without a player list there is no search, and every player kind then comes back as null;
        // currencies still work.
        if (players) _search.emplace(*players);
    }

    /// Null for a rarity that no player has.
    std::shared_ptr<Card> Make(PackCard kind) {
        switch (kind) {
            case PackCard::Cash: return Money(CurrencyType::Cash, _row.CashLower, _row.CashUpper);
            case PackCard::Pucks:
                return Money(CurrencyType::Pucks, _row.PucksLower, _row.PucksUpper);
            case PackCard::Arena:
                return Money(CurrencyType::Arena, _row.ArenaLower, _row.ArenaUpper);
            case PackCard::Training:
                return Money(CurrencyType::Training, _row.TrainingLower, _row.TrainingUpper);
            case PackCard::Medical:
                return Money(CurrencyType::Medical, _row.MedicalLower, _row.MedicalUpper);
            case PackCard::Contracts:
                return Money(CurrencyType::Contracts, _row.ContractsLower, _row.ContractsUpper);
            case PackCard::Strategy:
                // Strategy takes no bounds from the row: its card is always worth exactly one.
                return std::make_shared<CurrencyCard>(Card::Rarity::Common, CurrencyType::Strategy,
                                                      1);
            default: {
                // The five player kinds end up here, and the card table says which rarity to
                // search for.
                const std::optional<Card::Rarity> rarity = Pack::RarityOf(kind);
                return rarity ? GetRarityPlayer(*rarity) : nullptr;
            }
        }
    }

    // Fills one place. A kind that yields no card is drawn again, so a rarity without players does
    // not cost the pack a card while the row can still give something else.
    std::shared_ptr<Card> Draw() {
        for (int attempt = 0; attempt < kMostDrawsForAPlace; ++attempt) {
            const auto kind = _row.GetRandomCardType();
            // No kind from the row ends the place at once, without using up the remaining
            // attempts.
            if (!kind) return nullptr;
            if (auto card = Make(*kind)) return card;
            Log::Warning("Failed to generate {}", Engine::NameOf(*kind));
        }
        Log::Warning("A place in the pack stays empty");
        return nullptr;
    }

private:
    static std::shared_ptr<Card> Money(CurrencyType currency, int lower, int upper) {
        return std::make_shared<CurrencyCard>(Card::Rarity::Common, currency,
                                              Pack::SmartRandom(lower, upper));
    }

    std::shared_ptr<Card> GetRarityPlayer(Card::Rarity rarity) {
        const PlayerSearchData* player =
            _search ? _search->GetPlayerByRarity(rarity, _settings) : nullptr;
        if (!player) return nullptr;
        auto card = player->CreateCard(rarity, _settings.GetStartingContracts(rarity), _teams);
        // Both flags are set before the card belongs to the club; Apply calls ConfirmPlayers once
        // the cards have been added.
        card->Provisional = card->JustAdded = true;
        return card;
    }

    const PackRow& _row;
    const EconomyPackSettings& _settings;
    const TeamList* _teams;
    std::optional<PlayerSearch> _search;
};

}  // namespace

std::span<const Pack::KindRow> Pack::KindRows() {
    using enum PackType;
    using Rarity = Card::Rarity;
    // Club and ClubPaid share a name term, so a term does not identify a kind. Static storage
    // keeps the pointers that RowOf returns valid.
    static constexpr KindRow kRows[] = {
        {Free, std::nullopt, "CardPackInfo/FreeCardPack"},
        {Club, std::nullopt, "CardPackInfo/ClubCardPack"},
        {Bronze, Rarity::Bronze, "CardPackInfo/BronzeCardPack"},
        {Silver, Rarity::Silver, "CardPackInfo/SilverCardPack"},
        {Gold, Rarity::Gold, "CardPackInfo/GoldCardPack"},
        {Legendary, Rarity::Legendary, "CardPackInfo/LegendaryCardPack"},
        {Daily, std::nullopt, "CardPackInfo/DailyCardPack"},
        {ClubPaid, std::nullopt, "CardPackInfo/ClubCardPack"},
    };
    return kRows;
}

const Pack::KindRow* Pack::RowOf(PackType type) {
    const auto rows = KindRows();
    const auto found = std::ranges::find(rows, type, &KindRow::type);
    return found == rows.end() ? nullptr : &*found;
}

std::optional<Pack::PackType> Pack::KindOfRarity(Card::Rarity rarity) {
    const auto rows = KindRows();
    // The rarity is wrapped so that it compares with the optional column. Rows holding nullopt
    // never equal it, so Common finds no kind.
    const auto found = std::ranges::find(rows, std::optional(rarity), &KindRow::rarity);
    return found == rows.end() ? std::nullopt : std::optional(found->type);
}

std::span<const Pack::CardRow> Pack::CardRows() {
    using enum PackCard;
    using Rarity = Card::Rarity;
    static constexpr CardRow kRows[] = {
        {CommonPlayer, Rarity::Common},       {BronzePlayer, Rarity::Bronze},
        {SilverPlayer, Rarity::Silver},       {GoldPlayer, Rarity::Gold},
        {LegendaryPlayer, Rarity::Legendary}, {PackCard::Cash, std::nullopt},
        {PackCard::Pucks, std::nullopt},      {PackCard::Arena, std::nullopt},
        {PackCard::Training, std::nullopt},   {PackCard::Medical, std::nullopt},
        {PackCard::Contracts, std::nullopt},  {PackCard::Strategy, std::nullopt},
    };
    return kRows;
}

std::optional<Card::Rarity> Pack::RarityOf(PackCard kind) {
    const auto rows = CardRows();
    const auto found = std::ranges::find(rows, kind, &CardRow::kind);
    // Nullopt covers two cases: a kind without a row, and a currency, whose row holds no rarity.
    return found == rows.end() ? std::nullopt : found->rarity;
}

const PackRow* Pack::FindRow(PackType packType, int tier) {
    const FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager && manager->PackDefinitions ? manager->PackDefinitions->FindRow(packType, tier)
                                               : nullptr;
}

std::shared_ptr<Pack> Pack::GenerateCardPack(PackType packType, int tier) {
    const PackRow* row = FindRow(packType, tier);
    if (!row) return nullptr;
    // A row can only have come through an existing manager, so Instance is not null here.
    FranchiseTeamManager& manager = *FranchiseTeamManager::Instance();
    return GeneratePack(*row, manager.GetEconomyPackSettings(), manager.SearchData.get(),
                        manager.TeamSource.get());
}

std::shared_ptr<Pack> Pack::GeneratePack(const PackRow& spec,
                                         const EconomyPackSettings& packOptions,
                                         const PlayerSearchList* searchList,
                                         const TeamList* playerSource) {
    // Guaranteed and random players both count. A row that gives currencies alone is drawn even
    // without the databases.
    if ((spec.TotalGuaranteedPlayers() > 0 || spec.PlayerChance() > 0) &&
        (!searchList || !playerSource)) {
        Log::Warning("Can't generate player cards without the player DB. Pack not created.");
        return nullptr;
    }
    auto pack = std::make_shared<Pack>();
    pack->Type = spec.Type;
    pack->Tier = spec.Tier;
    const auto add = [&pack](std::shared_ptr<Card> card) {
        if (card) pack->Cards.push_back(std::move(card));
    };

    CardMaker maker(spec, packOptions, searchList, playerSource);
    // For players the number is how many cards are guaranteed. For cash and pucks the comparison
    // becomes 0 or 1: a lower bound of 250 guarantees one card, not 250.
    const std::pair<PackCard, int> guarantees[] = {{PackCard::BronzePlayer, spec.BronzeLower},
                                                   {PackCard::SilverPlayer, spec.SilverLower},
                                                   {PackCard::GoldPlayer, spec.GoldLower},
                                                   {PackCard::LegendaryPlayer, spec.LegendaryLower},
                                                   {PackCard::Cash, spec.CashLower > 0},
                                                   {PackCard::Pucks, spec.PucksLower > 0}};
    for (const auto& [kind, count] : guarantees) {
        // A guaranteed card that cannot be made is not added, so its place falls to the random
        // draws below.
        for (int i = 0; i < count; ++i) add(maker.Make(kind));
    }
    // The places are counted once: with a pack size of 5 and two cards made, three are drawn, and
    // a draw that gives null still uses up its place. The signed size matters, as guarantees
    // beyond the pack size make the count negative and the loop is skipped.
    for (auto places = packOptions.PackSize - std::ssize(pack->Cards); places > 0; --places)
        add(maker.Draw());
    Log::Info("Pack contains {} cards", pack->Cards.size());
    return pack;
}

int Pack::SmartRandom(int min, int inclusiveMax) {
    // The coarsest step comes first, since a large maximum passes the later thresholds too.
    constexpr std::pair<int, int> kStepsAbove[] = {{100, 1000}, {10, 150}, {5, 20}};
    for (const auto& [step, above] : kStepsAbove) {
        // Both bounds must be multiples of the step, or the ends could not be hit. 200 to 2000
        // gives 100 times 2 to 20; 50 to 300 is too small for steps of 100 and gives 10 times 5 to
        // 30; 3 to 40 fits no step and can give any whole number between. A maximum of exactly
        // 1000 still goes by tens.
        if (inclusiveMax > above && min % step == 0 && inclusiveMax % step == 0) {
            return step * Engine::Random::Range(min / step, inclusiveMax / step + 1);
        }
    }
    return Engine::Random::Range(min, inclusiveMax + 1);
}

Pack::PackType Pack::GetPackTypeFromPrefixMatch(std::string_view economyName) {
    constexpr std::size_t kPrefixLength = 4;
    for (int i = 0; i < kPackTypeCount; ++i) {
        const auto type = static_cast<PackType>(i);
        // The match is case-sensitive. Kinds that begin alike, such as Club and ClubPaid, both
        // match, and the one with the lower number wins.
        if (economyName.starts_with(Engine::NameOf(type).substr(0, kPrefixLength))) return type;
    }
    Log::Error("Couldn't match pack type to prefix!");
    // An unknown name still yields a usable kind, so callers can't tell it from a real Bronze
    // match except by the log.
    return PackType::Bronze;
}

void Pack::Apply() {
    if (_consumed) return Log::Info("Card pack already consumed.");
    EconomyController* economy = EconomyController::Instance();
    // Both managers are checked before anything is paid. These early returns leave the pack
    // unconsumed, so it can be applied later.
    if (!economy) return Log::Info("Economy instance not found. Unable to apply card pack.");
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager)
        return Log::Info("Franchise Maanger instance not found. Unable to apply card pack.");

    // The currencies and the players arrive together, or not at all.
    const Tolvane::Cloud::SaveGroup together;
    const auto award = [economy](CurrencyType type, int amount, const char* details) {
        // Amounts of zero or less, and currencies that the controller does not return, are skipped
        // silently.
        const auto currency = amount > 0 ? economy->GetCurrency(type) : nullptr;
        if (currency) currency->AwardCurrency(details, amount);
    };
    award(CurrencyType::Cash, Cash, "PackOpenCash");
    award(CurrencyType::Pucks, Pucks, "PackOpenPucks");

    Franchise& club = manager->GetFranchise();
    const std::size_t cardsBefore = club.Cards().size();
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        // Only the local pointer is moved, so the pack still holds its cards afterwards and shares
        // the player objects with the club.
        if (auto player = std::dynamic_pointer_cast<PlayerCard>(Cards[i])) {
            club.Cards().push_back(std::move(player));
        } else if (const auto* money = dynamic_cast<const CurrencyCard*>(Cards[i].get())) {
            award(money->Currency, money->Amount, "PackOpen");
        } else {
            Log::Warning("Card {}: Player Card is apparently not a PlayerCard. This is bad.", i);
        }
    }
    club.ConfirmPlayers();
    // A pack of currencies alone adds no player, and the club is then not saved here.
    if (club.Cards().size() > cardsBefore) club.Save();
    _consumed = true;
}

}  // namespace Economy
