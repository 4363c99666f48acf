#include "online_competitions/league/stand_in_league_teams.h"

#include <algorithm>
#include <cmath>

#include "club/decks/transferable_deck.h"
#include "club/team_list.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/serial/nrbf.h"
#include "engine/text/unicode.h"

using Club::HockeyPlayerData;
using Club::HockeyTeamData;
using HockeyBase::HockeyConstants;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Club::Card;
using Club::PlayerCard;
using Club::TeamList;
using Club::TransferableDeck;

ENGINE_TYPE(StandInLeagueTeams, Engine::Component);

namespace {

using Tolvane::Cloud::StandInLeague;

/// Clubs this close to the rating take turns, so that neighbours in the catalogue differ.
constexpr int kNearestClubs = 5;

// The stored averages do not follow changes to the cards by themselves, so they are recalculated
// before each reading.
float SquadOverall(TransferableDeck& deck) {
    deck.Squad().RecalculateAverages();
    return deck.Squad().TeamAttributes.Overall;
}

/// Every attribute in proportion, a few times over, since rounding and the limits bend the sum.
void BringToRating(TransferableDeck& deck, float rating) {
    for (int pass = 0; pass < 4; ++pass) {
        const float overall = SquadOverall(deck);
        // The test for 0 also guards the division below. Within half a point the rating counts as
        // reached; after four passes the result stays as it is.
        if (overall <= 0 || std::abs(overall - rating) < 0.5f) return;
        for (const auto& card : deck.Squad()) {
            HockeyConstants::AttributeValues values = HockeyBase::AttributesOf(*card);
            for (int& value : values) {
                // For a squad at 80 that should be 60, an attribute of 70 becomes 70 * 60 / 80 =
                // 52.5, rounded to 53. Values cut off at a limit shift the average, which the next
                // pass measures anew.
                value = std::clamp(static_cast<int>(std::lround(value * rating / overall)), 1,
                                   PlayerCard::kMaximumAttribute);
            }
            HockeyBase::SetAttributes(*card, values);
            // Potential is raised where needed so that it does not lie below the card's overall,
            // and is never lowered.
            card->Potential = std::max(card->Potential, Engine::ToInt(card->Overall()));
        }
    }
}

}  // namespace

std::vector<std::uint8_t> MakeStandInLeagueTeam(const TeamList& database,
                                                const StandInLeague::WantedTeam& wanted) {
    std::vector<const HockeyTeamData*> clubs;
    for (const auto& team : database.Teams) {
        if (std::ssize(team->PlayerData) == HockeyConstants::kTeamPlayerCount)
            clubs.push_back(team.get());
    }
    if (clubs.empty()) throw std::runtime_error("The team database has no full squad");
    // The team id settles ties, so equal distances sort the same way each time and a wanted team
    // gets the same club again.
    const auto distance = [&](const HockeyTeamData* team) {
        return std::tuple(
            std::abs(team->TeamAttributes.Overall - static_cast<float>(wanted.Rating)),
            team->TeamId);
    };
    std::ranges::sort(clubs, {}, distance);
    // With 20 clubs, index 7 gives 7 % 5 = 2, the third nearest; with 3 clubs it gives 7 % 3 = 1.
    // The smaller of the two counts keeps the index inside the list.
    const HockeyTeamData& club =
        *clubs[static_cast<size_t>(wanted.Index) % std::min<size_t>(kNearestClubs, clubs.size())];

    TransferableDeck deck;
    // Cards made here are nobody's signing, so they earn no achievement.
    for (const auto& player : club.PlayerData) {
        const auto* source = dynamic_cast<const HockeyPlayerData*>(player.get());
        auto card = std::make_shared<PlayerCard>(Card::Rarity::Common, /*ignoreAchievements=*/true);
        card->OriginalPlayerId = source ? source->PlayerId : 0;
        card->OriginalTeamId = club.TeamId;
        card->Contracts = PlayerCard::kUnlimitedContracts;
        // Gets just the club as its argument, so the ids that say which player this is are put on
        // the card first.
        card->InitializeCard(club);
        deck.Squad().push_back(card);
    }
    BringToRating(deck, static_cast<float>(wanted.Rating));
    deck.Strategy().SetFromTeamData(club);
    deck.SetPlayerRole(HockeyConstants::SquadRole::Captain, deck.Squad().At(18));
    deck.SetPlayerRole(HockeyConstants::SquadRole::AlternateCaptain, deck.Squad().At(2));
    deck.SetPlayerRole(HockeyConstants::SquadRole::AlternateCaptain2, deck.Squad().At(10));
    deck.TeamInfo.PopulateFromTeamData(club);
    // The club's own details are filled in first and then overwritten; the other way round they
    // would replace the wanted name, kits and stadium. A name such as "Harbour" is shortened to
    // "HAR".
    deck.TeamInfo.TeamName = wanted.Name;
    deck.TeamInfo.Abbreviation = Engine::ToUpper(Engine::FirstCharacters(wanted.Name, 3));
    deck.TeamInfo.HomeKit.TextureName = wanted.HomeKit;
    deck.TeamInfo.AwayKit.TextureName = wanted.AwayKit;
    deck.TeamInfo.StadiumSceneName = wanted.Stadium;
    return Engine::ToNrbf(deck);
}

int MakeWantedStandInLeagueTeams() {
    // Checked before the load, so that the database is not fetched when nothing is wanted.
    if (StandInLeague::CountWantedTeams() == 0) return 0;
    const auto database = Engine::Resources::Load<TeamList>("club/teams");
    int made = 0;
    // An exception from one team ends the loop, but the teams provided before it stay provided.
    for (const StandInLeague::WantedTeam& wanted : StandInLeague::WantedTeams())
        made += StandInLeague::ProvideTeam(wanted.Key, MakeStandInLeagueTeam(*database, wanted));
    Engine::Log::Info("Made {} teams for the stand-in league", made);
    return made;
}

void StandInLeagueTeams::Update() {
    if (StandInLeague::MayWantTeams()) MakeWantedStandInLeagueTeams();
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
