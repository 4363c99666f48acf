/*
 * Holds the user's one club and loads or founds it the first time GetFranchise is called.
 * Everything else here reaches the club through that call, so even a plain query can trigger the
 * load. A new club gets random kit and colours, a stored one is repaired, and listeners hear of it
 * last. From then on the club is built into match teams, and selling cards or ending a match or
 * season changes and saves it.
 */
#include "club/franchise_team_manager.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "club/search/player_search.h"
#include "club/team_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "match/teams/kit_data.h"
#include "sdk/community/device/localization.h"
#include "sdk/core/save_group.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/key_values.h"
#include "shell/menus/menu_navigation.h"

using HockeyBase::HockeyConstants;

namespace Club {

using Engine::Log::Info;
using Tolvane::Economy::KeyValues;

ENGINE_TYPE(FranchiseTeamManager, Engine::Component)
    .Field("BaseTeam", &FranchiseTeamManager::BaseTeam, Engine::kRequired)
    .Field("TeamSource", &FranchiseTeamManager::TeamSource, Engine::kRequired)
    .Field("SearchData", &FranchiseTeamManager::SearchData, Engine::kRequired)
    .Method("OnDebugGenerateCardPack", &FranchiseTeamManager::OnDebugGenerateCardPack)
    .Field("PackDefinitions", &FranchiseTeamManager::PackDefinitions)
    .Field("EconomyPackSizeKey", &FranchiseTeamManager::EconomyPackSizeKey)
    .Field("ContractsKey", &FranchiseTeamManager::ContractsKey)
    .Field("ThresholdKey", &FranchiseTeamManager::ThresholdKey)
    .Field("KitTextureNames", &FranchiseTeamManager::KitTextureNames)
    .Field("AwayKitTextureNames", &FranchiseTeamManager::AwayKitTextureNames)
    .Field("TeamColours", &FranchiseTeamManager::TeamColours)
    .Field("DisableTutorials", &FranchiseTeamManager::DisableTutorials);

namespace {

// For a table of three, indices 0 to 2 give an entry, while -1 and 3 give an empty string.
std::string EntryOrEmpty(const std::vector<std::string>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : "";
}

/// Two letters, from the device or else from the language ("en-GB").
std::string RegionCode() {
    std::string code = Tolvane::Platform::Localization::CountryCode().value_or("");
    if (code.empty()) {
        const std::string& language = Engine::Localization::Language();
        // "en-GB" is cut to "-GB", and the return below keeps "GB". For a plain "en" the search
        // finds no hyphen, and the min turns that into the string's length: the code is then
        // empty, where substr would otherwise throw.
        code = language.substr(std::min(language.size(), language.find('-')));
    }
    return code.size() > 2 ? code.substr(code.size() - 2) : code;
}

}  // namespace

Franchise* FranchiseTeamManager::UserClub() {
    FranchiseTeamManager* manager = Instance();
    return manager ? &manager->GetFranchise() : nullptr;
}

int FranchiseTeamManager::UserTier() {
    const Franchise* club = UserClub();
    return club ? club->Data->Tier : 0;
}

Franchise& FranchiseTeamManager::GetFranchise() {
    // Only the first call loads; later ones return the same club until LoadOrCreateFranchise is
    // called again.
    return _franchise ? *_franchise : LoadOrCreateFranchise();
}

Franchise& FranchiseTeamManager::LoadOrCreateFranchise(const std::optional<std::string>& filename) {
    // Set before the steps below, since the helpers work on this member and GetFranchise would
    // start another load while it is null. The previous club is destroyed here, and references to
    // it end.
    _franchise = std::make_unique<Franchise>();
    Info("Created franchise");
    _franchise->OriginalSource = TeamSource;

    const bool wasStored = _franchise->Load(filename);
    NeedsInitialEdit = !wasStored;
    if (wasStored) {
        Info("Loaded existing franchise.");
    } else {
        _lostClubUntold = _franchise->ReplacesUnreadable();
        if (_lostClubUntold)
            Engine::Log::Warning(
                "The stored club could be read neither here nor in the cloud; a new club begins.");
        SetInitialTeamInfo();
    }
    // A new club has no formations yet, and neither has one from before there were strategies.
    if (_franchise->Strategy().PowerPlay.Unlocked.empty())
        _franchise->SetStrategyFromTeamData(*BaseTeam);
    // Called for stored clubs as well as new ones.
    _franchise->GenerateStartingSquad(*SearchData, GetEconomyPackSettings());
    if (wasStored) RepairStoredFranchise();
    // Comes last, so that listeners find the squad filled and a stored club already repaired.
    OnFranchiseLoaded(wasStored);
    return *_franchise;
}

void FranchiseTeamManager::RepairStoredFranchise() {
    for (const auto& card : _franchise->Squad()) {
        if (card) card->InitializeCard(*TeamSource);
    }
    // Loading can leave this pointer null in spite of its default; the fresh slots all start at
    // -1.
    if (!_franchise->Data->RewardPackSlots)
        _franchise->Data->RewardPackSlots = std::make_shared<RewardPackSlots>();
    for (PlayerCard* card : GetDeck().AllCards()) card->FixCard(*TeamSource);
}

// Draws kit and colours and picks a home region, but leaves both names absent.
void FranchiseTeamManager::SetInitialTeamInfo() {
    FranchiseTeamInfo& info = _franchise->TeamInfo();
    const int colours = static_cast<int>(TeamColours.size());
    info.KitSelection = Engine::Random::Range(0, static_cast<int>(KitTextureNames.size()));
    info.PrimaryColourIndex = Engine::Random::Range(0, colours - 1);
    info.SecondaryColourIndex = Engine::Random::Range(0, colours);

    constexpr std::array<std::string_view, 6> kEuropean{"CZ", "DE", "GB", "FR", "SK", "SE"};
    // "SE" gives Europe and "RU" Russia; any other code outside the list, or none, keeps the
    // default NorthAmerica.
    const std::string code = RegionCode();
    if (code == "RU") info.HomeRegion = FranchiseTeamInfo::Region::Russia;
    if (std::ranges::count(kEuropean, code) > 0)
        info.HomeRegion = FranchiseTeamInfo::Region::Europe;
}

const EconomyPackSettings& FranchiseTeamManager::GetEconomyPackSettings() {
    // The live values are read once and kept as long as the manager, so later changes to them do
    // not show.
    if (_packSettings) return *_packSettings;
    EconomyPackSettings& settings = _packSettings.emplace();
    if (!EconomyPackSizeKey.empty()) {
        // -1 marks a missing value, which keeps the default size; a stored 0 is taken as it is.
        const int size = KeyValues::GetKeyValue(EconomyPackSizeKey, -1);
        if (size < 0)
            Info("Can't find key-value for {}, defaulting to {}", EconomyPackSizeKey,
                 settings.PackSize);
        if (size >= 0) settings.PackSize = size;
    }
    for (std::size_t i = 0; i < ContractsKey.size(); ++i) {
        // Key 0 fills Bronze and key 3 the rarity three places above it. A value that is not found
        // becomes 0.
        const std::size_t rarity = static_cast<std::size_t>(Card::Rarity::Bronze) + i;
        settings.StartingContracts[rarity] = KeyValues::GetKeyValue(ContractsKey[i], 0);
        settings.RarityThreshold[rarity] = KeyValues::GetKeyValue(ThresholdKey[i], 0);
    }
    return settings;
}

std::shared_ptr<HockeyTeamData> FranchiseTeamManager::GetTeamData() {
    const Franchise& club = GetFranchise();
    // Works on a clone, so that the club's names, tier and players do not end up in BaseTeam.
    auto team = Engine::Clone(*BaseTeam);
    team->TeamName = club.TeamInfo().TeamName.value_or(BaseTeam->TeamName);
    team->Abbreviation = club.TeamInfo().Abbreviation.value_or(BaseTeam->Abbreviation);
    team->Tier = club.Data->Tier;

    team->PlayerData.clear();
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot) {
        // An empty slot still adds a null entry, which keeps each player's index equal to his
        // squad slot. Readers of PlayerData must expect nulls.
        const auto& player = team->PlayerData.emplace_back(club.GetPlayerDataByIndex(slot));
        // The shirt number belongs to the club's card, not to the player's own data.
        if (player) player->ShirtNumber = club.Squad()[slot]->ShirtNumber;
    }
    // The first kit is the home one, and all that follow become away kits. Each is replaced by a
    // new object, not edited in place.
    for (auto& kit : team->Kits)
        kit = std::make_shared<HockeyBase::KitData>(
            club.TeamInfo().GetKit(&kit == &team->Kits.front()));
    // Needs the players in place, so it follows the loop that fills them.
    GetDeck().ApplyToTeamData(*team, /*withLineBoosts=*/true);
    return team;
}

namespace {

// Returns a reference to the stored function pointer, so that the constructor below can assign
// through it. It is null until then.
void (*&DebugPackGiver())() {
    static void (*give)() = nullptr;
    return give;
}

}  // namespace

FranchiseTeamManager::GivingDebugPacks::GivingDebugPacks(void (*give)()) {
    // A later registration replaces an earlier one.
    DebugPackGiver() = give;
}

void FranchiseTeamManager::OnDebugGenerateCardPack() {
    Info("Generating a Bronze 0 Card Pack and awarding.");
    if (DebugPackGiver()) DebugPackGiver()();
}

bool FranchiseTeamManager::AddPlayerToSquadIfBetter(PlayerCard& player) {
    Info("Player {} is a {} with overall {}", player.FullName(), Engine::NameOf(player.Position),
         player.Overall());
    return GetDeck().AddPlayerToSquadIfBetter(player);
}

// Refuses Initial cards, squad members, cards outside the collection and cards without a price.
// All these checks come before the payment, so a refused sale changes nothing.
bool FranchiseTeamManager::SellPlayer(PlayerCard& player) {
    if (player.RarityType() == Card::Rarity::Initial) return false;
    Franchise& club = GetFranchise();
    // Compares addresses, not player ids, so a second card of the same player is neither mistaken
    // for this one nor erased with it.
    const auto isSold = [&player](const auto& card) { return card.get() == &player; };
    if (std::ranges::any_of(club.Squad(), isSold)) {
        Info("Trying to sell player in squad. Probably want an error message.");
        return false;
    }
    EconomyController* economy = EconomyController::Instance();
    const auto currency = economy ? economy->GetTrainingCurrency() : nullptr;
    const int price = player.GetSalePrice();
    if (std::ranges::none_of(club.Cards(), isSold) || !currency || price <= 0) return false;

    // Paid for and gone in one store: a kill in between would pay for a card that stays.
    const Tolvane::Cloud::SaveGroup together;
    currency->AwardCurrency("SellPlayer", price);
    // Must come before the erase, which may destroy the card; player is not to be used after that.
    OnPlayerTraded(player);
    std::erase_if(club.Cards(), isSold);
    // One card fewer can bring the collection back within its limit, and then provisional cards
    // can get their numbers.
    club.ConfirmPlayers();
    club.Save();
    AnnounceSquadChange();
    return true;
}

void FranchiseTeamManager::AnnounceSquadChange() {
    if (MenuNavigation) MenuNavigation->OnSquadChanged();
}

void FranchiseTeamManager::OnMatchEnded(HockeyBase::Match* match) {
    GetDeck().OnMatchEnded(match);
    GetFranchise().Save();
}

void FranchiseTeamManager::OnSeasonEnded() {
    bool changed = false;
    for (PlayerCard* card : GetDeck().AllCards()) {
        // Contracts stop at 0: a card with 2 goes to 1, and one with 0 stays there.
        if (card->HasInfiniteContracts() || card->Contracts == 0) continue;
        --card->Contracts;
        changed = true;
    }
    // Skips the write when no card lost a contract.
    if (changed) GetFranchise().Save();
}

std::string FranchiseTeamManager::GetKitTextureName(int kitIndex) const {
    return EntryOrEmpty(KitTextureNames, kitIndex);
}

std::string FranchiseTeamManager::GetAwayKitTextureName(int kitIndex) const {
    return EntryOrEmpty(AwayKitTextureNames, kitIndex);
}

Engine::Color FranchiseTeamManager::GetColour(int colourIndex) {
    if (colourIndex < 0 || colourIndex >= std::ssize(TeamColours)) return Engine::kBlack;
    Engine::Color& colour = TeamColours[colourIndex];
    if (colour.a < 1) {
        Info("Colour is transparent");
        // Written back to the palette, so each colour is corrected and logged only once.
        colour.a = 1;
    }
    return colour;
}

}  // namespace Club
