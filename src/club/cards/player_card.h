#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "club/cards/card.h"
#include "players/player_rating.h"

namespace Tolvane::Economy {
class VirtualItemInfo;
}

namespace Club {

class Deck;
class HockeyPlayerData;
class HockeyTeamData;
class TeamList;
struct EconomyPackSettings;

/// One player whom a club owns: a copy of a player of the database that then leads its own life.
/// Cards are compared by identity.
class PlayerCard : public Card {
public:
    using SquadRole = HockeyBase::HockeyConstants::SquadRole;
    static constexpr int kUnlimitedContracts = -1;
    static constexpr int kMaximumAttribute = 100;

    /// The points spent on each attribute.
    struct TrainingPoints {
        int Speed = 0, Stamina = 0, Control = 0, Passing = 0, Shooting = 0, Checking = 0;
        int Aggression = 0, SavingHigh = 0, SavingLow = 0, Agility = 0;
    };

    /// Something to buy for this card. Without an item there is nothing to buy.
    struct PriceInfo {
        std::shared_ptr<Tolvane::Economy::VirtualItemInfo> VItem;
        std::int64_t Cost = 0;
    };
    using QualityUpgradeInfo = PriceInfo;
    using RenameInfo = PriceInfo;
    struct ContractRenewalInfo : PriceInfo {
        int Seasons = 0;
    };
    struct MedicalItemInfo : PriceInfo {
        bool CanBuy() const;
        bool Buy() const;
    };

    explicit PlayerCard(Rarity rarity = Rarity::Initial, bool ignoreAchievements = true);

    int OriginalPlayerId = 0, OriginalTeamId = 0;
    bool Initialized = false;  ///< it has copied its source player
    std::string FirstName, LastName, OriginalTeamName;
    HockeyBase::HockeyConstants::Country HomeCountry = HockeyBase::HockeyConstants::Country::None;
    HockeyBase::PlayerPosition Position = HockeyBase::PlayerPosition::Center;
    int ShirtNumber = 0;
    int Speed = 0, Stamina = 0, Control = 0, Passing = 0, Shooting = 0, Checking = 0;
    int Aggression = 0, SavingHigh = 0, SavingLow = 0, Agility = 0;
    int Contracts = 0;  ///< seasons left
    int InjuredMatches = 0;
    SquadRole Role = SquadRole::None;
    int Played = 0, Goals = 0, Assists = 0, Wins = 0, Losses = 0, Shutouts = 0;
    TrainingPoints Training;
    int Potential = 0;         ///< the highest overall it can be trained to; 0 in old data
    bool Provisional = false;  ///< from a pack, and not yet confirmed into the club
    bool JustAdded = false;    ///< not yet seen on the team screen

    // Identity.
    /// Copies the source player, once. Throws if he is not there.
    void InitializeCard(const TeamList& dataSource);
    void InitializeCard(const HockeyTeamData& team);
    std::shared_ptr<HockeyTeamData> GetOriginalTeam(const TeamList* dataSource) const;
    std::shared_ptr<HockeyPlayerData> GetOriginalPlayer(const TeamList& dataSource) const;
    /// The source player with this card's name and attributes, for a match; null if he is unknown.
    std::shared_ptr<HockeyPlayerData> CreatePlayerData(const TeamList& dataSource,
                                                       int playerId) const;
    std::string FullName() const;
    /// Tells apart two cards of one player, within one club.
    int ModifiedPlayerId() const;
    int Points() const { return Goals + Assists; }
    /// Gives a card from old data its potential. True if it did.
    bool FixCard(const TeamList& dataSource);
    std::shared_ptr<PlayerCard> Clone() const { return std::make_shared<PlayerCard>(*this); }
    /// Takes over what can change in a card's life, but not its role. True if anything differed.
    bool UpdateFromPlayerCard(const PlayerCard& other, bool ignoreStatsAndTimes);

    // Rating.
    float Overall() const;
    float GetSortValue() const override { return Overall(); }
    /// The highest overall of its rarity.
    int GetThresholdPotential() const;
    /// What training can reach before the card must be promoted.
    int CurrentPotential() const;
    bool HasReachedPotential();
    /// Without settings, by the team manager's.
    bool HasReachedThreshold(const EconomyPackSettings* packSettings = nullptr) const;
    static bool IsAttributeMaxed(int value) { return value >= kMaximumAttribute; }
    /// For one more point of an attribute.
    static int GetTrainingPointsRequired(int currentAttribute);
    /// Raises the rarity by one, unless it is `Initial` or the highest, and returns it. A preview
    /// of a promotion that nobody bought counts for no achievement.
    Rarity Promote(bool checkAchievements = true);

    // Availability.
    bool HasInfiniteContracts() const { return _rarity < Rarity::Bronze || Contracts < 0; }
    bool IsOutOfContract(bool ignoreGameMode) const;
    bool IsInjured(bool ignoreGameMode) const;
    static bool GameModeUsesContracts();
    static bool GameModeUsesInjuries();

    // Prices.
    /// In training points.
    int GetSalePrice() const;
    ContractRenewalInfo GetContractRenewalInfo() const;
    MedicalItemInfo GetMedicalItem() const;
    QualityUpgradeInfo GetQualityUpgradeInfo() const;
    RenameInfo GetRenameInfo() const;

    // Captaincy, which each deck keeps in its own way. Without a deck these use the active one.
    SquadRole GetSquadRole(Deck* deck = nullptr) const;
    void SetSquadRole(SquadRole role, Deck* deck = nullptr);

private:
    static void CheckRarityAchievements(Rarity rarity);
};

using PlayerCards = std::vector<std::shared_ptr<PlayerCard>>;

/// A club's cards outside its squad, in the order that the user sees.
class CardCollection : public PlayerCards {};

}  // namespace Club
