#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "club/decks/franchise_line_strategy.h"
#include "club/decks/franchise_squad.h"
#include "club/franchise_stadium.h"
#include "club/franchise_team_info.h"
#include "club/reward_pack_slots.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "sdk/core/data_object.h"

namespace Club {

class FranchiseDeck;
class PlayerSearchList;

/// The user's club. Whoever changes it saves it.
class Franchise {
public:
    static constexpr const char* kDefaultSaveDataName = "franchise";
    static constexpr int kTotalMaximumPlayers = 90;
    static constexpr int kMaximumCollectionPlayers =
        kTotalMaximumPlayers - HockeyBase::HockeyConstants::kTeamPlayerCount;

    struct SaveData : Tolvane::Cloud::CloudSaveData::IDataObject {
        FranchiseTeamInfo TeamInfo;
        FranchiseStadium Stadium;
        CardCollection Cards;
        FranchiseSquad Squad;
        FranchiseLineStrategy Strategy;
        int Tier = 0;  ///< of the franchise league, 0 to 5
        int PreviousTier = 0;
        std::shared_ptr<Club::RewardPackSlots> RewardPackSlots =
            std::make_shared<Club::RewardPackSlots>();
        WexmoorGameControls::TutorialProgressData Tutorials;
        bool SilverCardPacksUnlocked = false;
        bool GoldCardPacksUnlocked = false;

        void InitialiseToDefaults(Engine::Component*) override { *this = {}; }
    };

    std::shared_ptr<SaveData> Data = std::make_shared<SaveData>();
    std::shared_ptr<TeamList> OriginalSource;

    /// False if there was no stored club; this one is then new.
    bool Load(const std::optional<std::string>& filename = std::nullopt);
    /// The stored club could be read neither on this device nor in the cloud, and this one
    /// replaces it.
    bool ReplacesUnreadable() const { return _saveDataMeta && _saveDataMeta->ReplacedUnreadable; }
    /// False, with an error in the log, if the write failed.
    bool Save();
    /// Whether a save has failed since the last that succeeded, and nobody has been told yet.
    bool TakeSaveFailureNotice() { return std::exchange(_saveFailureUntold, false); }
    /// Whether the last save failed, told or not.
    bool LastSaveFailed() const { return _lastSaveFailed; }

    FranchiseTeamInfo& TeamInfo() const { return Data->TeamInfo; }
    FranchiseStadium& StadiumInfo() const { return Data->Stadium; }
    CardCollection& Cards() const { return Data->Cards; }
    FranchiseSquad& Squad() const { return Data->Squad; }
    FranchiseLineStrategy& Strategy() const { return Data->Strategy; }
    WexmoorGameControls::TutorialProgressData& Tutorials() const { return Data->Tutorials; }
    static FranchiseDeck& GetAsDeck();

    void SetStrategyFromTeamData(const HockeyBase::TeamData& team) {
        Strategy().SetFromTeamData(team);
    }
    /// Fills a short squad with `Initial` players, and saves.
    void GenerateStartingSquad(const PlayerSearchList& playerList,
                               const EconomyPackSettings& packSettings);

    // New cards.
    bool HasTooManyPlayers() const { return std::ssize(Cards()) > kMaximumCollectionPlayers; }
    /// Gives the provisional cards shirt numbers of their own, unless there are too many cards.
    bool ConfirmPlayers();
    bool HasNewPlayers() const;
    bool HasNewPlayerGoodEnoughForSquad() const;
    bool PackHasPlayersGoodEnoughForSquad(std::span<const std::shared_ptr<Card>> packCards) const;
    void MarkPlayersAsSeen();

    /// The slot's player for a match; null if the slot is empty.
    std::shared_ptr<HockeyPlayerData> GetPlayerDataByIndex(int index) const;

private:
    std::shared_ptr<Tolvane::Cloud::CloudSaveData::DataObjectMetaData> _saveDataMeta;
    bool _saveFailureUntold = false;
    bool _lastSaveFailed = false;
};

}  // namespace Club
