/*
 * Loads and saves the user's club, fills its first squad, and answers questions about new cards.
 * The club lives in Data, which Load replaces and Save writes, both through the same
 * _saveDataMeta. Work on the cards goes through the deck that FranchiseTeamManager holds, while
 * the checks read Cards() and Squad() directly.
 */
#include "club/franchise.h"

#include <algorithm>

#include "club/cards/economy_settings.h"
#include "club/franchise_team_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "sdk/core/data_object_manager.h"

using HockeyBase::HockeyConstants;

namespace Club {

using Tolvane::Cloud::CloudSaveData::DataObjectManager;

// The quoted names stand apart from the C++ ones, so a member can be renamed in code while its
// stored name stays the same.
ENGINE_TYPE(Franchise::SaveData)
    .StoredAs("Franchise+SaveData")
    .Field("TeamInfo", &Franchise::SaveData::TeamInfo)
    .Field("Stadium", &Franchise::SaveData::Stadium)
    .Field("Cards", &Franchise::SaveData::Cards)
    .Field("Squad", &Franchise::SaveData::Squad)
    .Field("Strategy", &Franchise::SaveData::Strategy)
    .Field("Tier", &Franchise::SaveData::Tier)
    .Field("PreviousTier", &Franchise::SaveData::PreviousTier)
    .Field("RewardPackSlots", &Franchise::SaveData::RewardPackSlots)
    .Field("Tutorials", &Franchise::SaveData::Tutorials)
    .Field("SilverCardPacksUnlocked", &Franchise::SaveData::SilverCardPacksUnlocked)
    .Field("GoldCardPacksUnlocked", &Franchise::SaveData::GoldCardPacksUnlocked);

// True only when an existing save was read. On a first start a new object is created and put into
// Data, yet the result is false. If the manager returns null, the previous Data stays in place.
bool Franchise::Load(const std::optional<std::string>& filename) {
    const std::string identifier = filename.value_or(kDefaultSaveDataName);
    const bool exists = DataObjectManager::DoesDataObjectExistForCurrentUser(identifier);
    const auto data = exists ? DataObjectManager::LoadDataObjectForCurrentUser<SaveData>(
                                   identifier, nullptr, true, _saveDataMeta)
                             : DataObjectManager::CreateNewDataObject<SaveData>(
                                   identifier, nullptr, false, _saveDataMeta);
    if (data) Data = data;
    return exists && data && !_saveDataMeta->ReplacedUnreadable;
}

bool Franchise::Save() {
    const auto status = DataObjectManager::SaveDataObject(Data, _saveDataMeta);
    // Both flags are set by every attempt, so a successful save also clears an earlier failure
    // that was never reported.
    _lastSaveFailed = _saveFailureUntold = status != DataObjectManager::Status::SaveSuccessful;
    if (!_saveFailureUntold) return true;
    Engine::Log::Error("The club could not be saved: status {}", static_cast<int>(status));
    return false;
}

FranchiseDeck& Franchise::GetAsDeck() {
    return FranchiseTeamManager::Instance()->GetDeck();
}

void Franchise::GenerateStartingSquad(const PlayerSearchList& playerList,
                                      const EconomyPackSettings& packSettings) {
    // A squad that already has its full number of players is left alone, so a repeated call
    // neither adds cards nor saves.
    if (std::ssize(Squad()) >= HockeyConstants::kTeamPlayerCount) return;
    // Without settings to grade them by, the deck makes `Initial` cards.
    GetAsDeck().GenerateSquadForOverall(
        playerList, OriginalSource.get(),
        static_cast<float>(packSettings.GetMinimumOverall(Card::Rarity::Initial)),
        static_cast<float>(packSettings.GetMaximumOverall(Card::Rarity::Initial)), nullptr);
    Save();
}

// All or nothing with regard to the limit: with too many players, no card is changed. Confirming
// does not save, so the caller has to call Save to keep the new numbers.
bool Franchise::ConfirmPlayers() {
    if (HasTooManyPlayers()) {
        Engine::Log::Info("Too many players. Can't confirm new players.");
        return false;
    }
    for (const auto& card : Cards()) {
        if (!card || !card->Provisional) continue;
        Engine::Log::Info("Original shirt number for {}: {}", card->LastName, card->ShirtNumber);
        // The card's present number goes in as the request, and the deck may give back another.
        card->ShirtNumber = GetAsDeck().AssignShirtNumber(card->ShirtNumber);
        card->Provisional = false;
        Engine::Log::Info("Assigned shirt number for {}: {}", card->LastName, card->ShirtNumber);
    }
    return true;
}

bool Franchise::HasNewPlayers() const {
    return std::ranges::any_of(Cards(), [](const auto& card) { return card && card->JustAdded; });
}

// One card must meet both conditions; a strong old card and a weak new one together give false.
bool Franchise::HasNewPlayerGoodEnoughForSquad() const {
    return std::ranges::any_of(Cards(), [this](const auto& card) {
        return card && card->JustAdded && Squad().IsPlayerGoodEnoughForSquad(*card);
    });
}

// Works on cards straight from a pack, whether or not they are in Cards(), and ignores JustAdded.
// The cast gives null for cards that are not players and for empty pointers, so both are skipped.
bool Franchise::PackHasPlayersGoodEnoughForSquad(
    std::span<const std::shared_ptr<Card>> packCards) const {
    return std::ranges::any_of(packCards, [this](const auto& card) {
        const auto* player = dynamic_cast<const PlayerCard*>(card.get());
        return player && Squad().IsPlayerGoodEnoughForSquad(*player);
    });
}

void Franchise::MarkPlayersAsSeen() {
    GetAsDeck().MarkPlayersAsSeen();
}

std::shared_ptr<HockeyPlayerData> Franchise::GetPlayerDataByIndex(int index) const {
    if (index < 0 || index >= std::ssize(Squad()))
        Engine::Log::Info("Index {} out of range", index);
    const PlayerCard* card = Squad().At(index);
    // The id comes from the place in the squad, so index 3 gives kFirstFranchisePlayerId + 3, and
    // a player who changes places gets a different id.
    return card ? card->CreatePlayerData(*OriginalSource, Deck::kFirstFranchisePlayerId + index)
                : nullptr;
}

}  // namespace Club
