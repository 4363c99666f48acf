#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "club/cards/economy_settings.h"
#include "club/decks/franchise_deck.h"
#include "club/franchise.h"
#include "engine/scene/service.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Economy {
class PackSpecification;
}  // namespace Economy

namespace Club {

/// Owns the user's club: loads or founds it, turns it into a match team, and changes its cards.
class FranchiseTeamManager : public Engine::Service<FranchiseTeamManager> {
public:
    /// The club's kits, line sets and first formations come from this team.
    std::shared_ptr<HockeyTeamData> BaseTeam;
    std::shared_ptr<TeamList> TeamSource;
    std::shared_ptr<PlayerSearchList> SearchData;
    std::shared_ptr<Economy::PackSpecification> PackDefinitions;

    // The names of live values; the arrays go from Bronze to Legendary.
    std::string EconomyPackSizeKey;
    std::array<std::string, 4> ContractsKey, ThresholdKey;

    std::vector<std::string> KitTextureNames, AwayKitTextureNames;
    std::vector<Engine::Color> TeamColours;
    bool DisableTutorials = true;

    /// The club is new, and the user has not confirmed its name and colours.
    bool NeedsInitialEdit = false;
    /// Once after a stored club that could not be read was replaced by a new one.
    bool TakeLostClubNotice() { return std::exchange(_lostClubUntold, false); }
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;

    /// With whether there was a stored club.
    Engine::Event<bool> OnFranchiseLoaded;
    Engine::Event<const PlayerCard&> OnPlayerTraded;

    /// Loads it at first use. Do not keep it: every load replaces it.
    Franchise& GetFranchise();
    /// The same, or null while there is no manager.
    static Franchise* UserClub();
    /// The user's club's tier of the franchise league, 0 while there is no manager. Only the
    /// league moves it, when it sets up a season.
    static int UserTier();
    Franchise& LoadOrCreateFranchise(const std::optional<std::string>& filename = std::nullopt);
    FranchiseDeck& GetDeck() { return _franchiseDeck; }
    /// A new match team.
    std::shared_ptr<HockeyTeamData> GetTeamData();

    const EconomyPackSettings& GetEconomyPackSettings();
    /// Draws a Bronze pack of the first tier and gives it at once, as the packs answer below.
    void OnDebugGenerateCardPack();
    /// How the packs, which stand above the club, answer that button: once at start-up. Without
    /// an answer it gives nothing.
    struct GivingDebugPacks {
        explicit GivingDebugPacks(void (*give)());
    };

    // These three do not save.
    bool SwapPlayers(PlayerCard* playerA, PlayerCard* playerB) {
        return GetDeck().SwapPlayers(playerA, playerB);
    }
    bool AutoArrange(bool ignoreAvailability) { return GetDeck().AutoArrange(ignoreAvailability); }
    bool AddPlayerToSquadIfBetter(PlayerCard& player);
    /// Sells a card of the collection for training points.
    bool SellPlayer(PlayerCard& player);
    void AnnounceSquadChange();

    /// For a match outside any competition; a competition tells the deck itself.
    void OnMatchEnded(HockeyBase::Match* match);
    /// Takes a season off every contract that can run out.
    void OnSeasonEnded();

    /// Empty outside the table.
    std::string GetKitTextureName(int kitIndex) const;
    std::string GetAwayKitTextureName(int kitIndex) const;
    /// Black outside the palette.
    Engine::Color GetColour(int colourIndex);

private:
    bool _lostClubUntold = false;
    void SetInitialTeamInfo();
    void RepairStoredFranchise();

    std::optional<EconomyPackSettings> _packSettings;
    FranchiseDeck _franchiseDeck;
    std::unique_ptr<Franchise> _franchise;
};

}  // namespace Club
