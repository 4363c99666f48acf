/*
 * Packs a line-up into a form that can be sent to others, and turns a received one into a match
 * team. Packing clones the cards, stores captains as card ids and copies the strategy and club
 * details. Unpacking first checks every slot and every group's formations against what the game
 * knows, and builds nothing if one fails. Captains live in the three id fields, which `IdOf`
 * selects by role.
 */
#include "club/decks/transferable_deck.h"

#include <algorithm>

#include "club/franchise_team_manager.h"
#include "club/team_list.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"

using HockeyBase::HockeyConstants;

namespace Club {

ENGINE_TYPE(TransferableDeck)
    .Field("_squad", &TransferableDeck::_squad)
    .Field("_collection", &TransferableDeck::_collection)
    .Field("_strategy", &TransferableDeck::_strategy)
    .Field("TeamInfo", &TransferableDeck::TeamInfo)
    .Field("CaptainId", &TransferableDeck::CaptainId)
    .Field("AlternateCaptainId", &TransferableDeck::AlternateCaptainId)
    .Field("AlternateCaptain2Id", &TransferableDeck::AlternateCaptain2Id);

namespace {

// The position comes from the database player, not from the card. Only goalie against skater is
// checked, so a winger in a defender's slot passes.
bool IsSound(const PlayerCard* card, int slot, const TeamList& dataSource) {
    using HockeyBase::PlayerPosition;
    const auto source = card ? card->GetOriginalPlayer(dataSource) : nullptr;
    const auto isInRange = [](int value) {
        return value >= 0 && value <= PlayerCard::kMaximumAttribute;
    };
    const bool needsGoalie =
        FranchiseSquad::GetPositionForPlayerIndex(slot) == PlayerPosition::Goalie;
    // `source` must be tested first: it is null for an empty slot too, which keeps the
    // dereferences after it from being reached.
    return source && (source->position == PlayerPosition::Goalie) == needsGoalie &&
           std::ranges::all_of(HockeyBase::AttributesOf(*card), isInRange);
}

// Relies on the order of the enum: every value from `TwoOneTwo` to `Training` counts as known.
bool IsKnown(Deck::Formation formation) {
    return formation >= Deck::Formation::TwoOneTwo && formation <= Deck::Formation::Training;
}

}  // namespace

int* TransferableDeck::IdOf(SquadRole role) {
    switch (role) {
        case SquadRole::Captain: return &CaptainId;
        case SquadRole::AlternateCaptain: return &AlternateCaptainId;
        case SquadRole::AlternateCaptain2: return &AlternateCaptain2Id;
        default: return nullptr;
    }
}

PlayerCard* TransferableDeck::GetPlayerForRole(SquadRole role) {
    const int* id = IdOf(role);
    return id ? FindPlayerByModifiedId(*id) : nullptr;
}

// A captaincy stores the player's id, replacing the former holder. Any other role takes away the
// captaincy that the player holds, and succeeds even if he holds none.
bool TransferableDeck::SetPlayerRole(SquadRole role, PlayerCard* player) {
    if (!player) return false;
    if (int* id = IdOf(role)) {
        *id = player->ModifiedPlayerId();
    } else if (int* held = IdOf(player->GetSquadRole(this))) {
        *held = 0;
    }
    return true;
}

// The source must be a different deck, because this one's squad is emptied before the source is
// read. Empty slots are skipped and later cards move up, so a squad with gaps comes out short and
// `IsPlayable` refuses it.
void TransferableDeck::CreateFromOnlineDeck(Deck& deck) {
    _squad.clear();
    _collection.clear();
    for (const auto& card : deck.Squad()) {
        if (card) _squad.push_back(card->Clone());
    }
    // The result of `IdOf` is dereferenced unchecked, so each role in `kCaptaincies` needs its
    // case there.
    for (const SquadRole role : kCaptaincies) {
        const PlayerCard* holder = deck.GetPlayerForRole(role);
        *IdOf(role) = holder ? holder->ModifiedPlayerId() : 0;
    }
    _squad.RecalculateAverages();
    _strategy = deck.Strategy();
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        TeamInfo.PopulateFromFranchise(manager->GetFranchise());
}

void TransferableDeck::CreateFromTeamData(const HockeyTeamData& teamData) {
    _collection.clear();
    FillSquadFromTeam(teamData, /*ignoreAchievements=*/false);
    // Ids left from an earlier line-up would point at cards of another squad.
    CaptainId = AlternateCaptainId = AlternateCaptain2Id = 0;
    TeamInfo.PopulateFromTeamData(teamData);
}

bool TransferableDeck::IsPlayable(const TeamList& dataSource) {
    // The exact size matters: the loop below would notice missing cards but not surplus ones.
    if (std::ssize(_squad) != HockeyConstants::kTeamPlayerCount) return false;
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot) {
        if (!IsSound(_squad.At(slot), slot, dataSource)) return false;
    }
    // Ends when the lookup returns null after the last group, so it covers the special units as
    // well as the four lines.
    for (int line = 0; const auto* info = _strategy.GetLineStrategyInfo(line); ++line) {
        if (!IsKnown(info->OffenseSelected) || !IsKnown(info->DefenseSelected) ||
            !IsKnown(info->PressureSelected))
            return false;
    }
    return true;
}

std::shared_ptr<HockeyTeamData> TransferableDeck::GetTeamData(const HockeyTeamData& baseTeam,
                                                              const TeamList& dataSource) {
    if (!IsPlayable(dataSource)) {
        Engine::Log::Warning("An uploaded team was refused: it is not a squad of known players");
        return nullptr;
    }
    auto team = Engine::Clone(baseTeam);
    team->PlayerData.clear();
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot) {
        // Shirts run from 1 in slot 0 to 22 in slot 21, so no two players share a number.
        team->PlayerData.emplace_back(GetPlayerDataByIndex(slot, dataSource))->ShirtNumber =
            slot + 1;
    }
    TeamInfo.ApplyToTeamData(*team);
    ApplyToTeamData(*team, /*withLineBoosts=*/true);
    return team;
}

}  // namespace Club
