// What each objective counts: the matches played, the club, the economy, other objectives, the
// long-term objectives made after the fact, and the ends of seasons.

#include <algorithm>
#include <array>

#include "club/economy_controller.h"
#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/franchise/franchise_league_definition.h"
#include "competitions/objectives/objective.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_data.h"
#include "players/player_tuning.h"
#include "sdk/economy/virtual_item.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/settings/user_stats_accessor.h"

using Online::Metrics;

using Club::EconomyController;
using Economy::Pack;

namespace Championship {

using Club::Deck;
using Club::Franchise;
using Club::FranchiseSquad;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using HockeyBase::HockeyConstants;
using Shell::UserStats;
using Shell::UserStatsAccessor;

namespace {

using Type = Objective::ObjectiveType;
using Kind = Objective::EventHandlerType;
using Status = Objective::ObjectiveStatus;
using SquadRole = HockeyConstants::SquadRole;

// CountsMatch uses this to turn down the strategy and line boost objectives in these two modes.
// The other match types do not ask, so they count there as well.
bool InPlayOffOrWinterGames() {
    return ChampionshipManager::Active<PlayOffMode>() ||
           ChampionshipManager::Active<WinterGamesMode>();
}

/// The member of the human side's data that a strategy objective looks at.
bool UsesStrategy(const HockeyBase::TeamData& team, Type type, HockeyBase::FormationType strategy) {
    // Takes a pointer to member, so one search serves all three formation fields. A single line
    // with the wanted formation is enough, and an empty list of lines gives false.
    const auto anyLine = [strategy](const std::vector<HockeyBase::TeamLineData>& lines,
                                    auto member) {
        return std::ranges::any_of(lines,
                                   [&](const auto& line) { return line.*member == strategy; });
    };
    using Line = HockeyBase::TeamLineData;
    switch (type) {
        case Type::PlayWithPressureStrategy:
            return anyLine(team.RegularLines, &Line::PressureFormation);
        case Type::PlayWithOffensiveStrategy:
            return anyLine(team.RegularLines, &Line::OffenseFormation);
        case Type::PlayWithDefensiveStrategy:
            return anyLine(team.RegularLines, &Line::DefenseFormation);
        // The two special-teams objectives look in their own line lists, and both compare the
        // offense formation there, the penalty kill included.
        case Type::PlayWithPowerplayStrategy:
            return anyLine(team.PowerPlay5ManLines, &Line::OffenseFormation);
        case Type::PlayWithPenaltyKillStrategy:
            return anyLine(team.PenaltyKill4ManLines, &Line::OffenseFormation);
        default: return false;
    }
}

/// The cards of a line's five skaters; fewer if a slot is empty.
std::vector<PlayerCard*> LineCards(const FranchiseSquad& squad, int line) {
    // Stops at the first empty slot and returns what it has so far, so a short list means an
    // incomplete line. Callers must compare the size with kLineSkaters before they judge the line.
    std::vector<PlayerCard*> cards;
    for (const HockeyBase::PlayerPosition position : HockeyBase::kPlayer5ManLineup) {
        if (position == HockeyBase::PlayerPosition::GoalieOrExtra) continue;
        PlayerCard* card = squad.GetPlayerForLine(position, line);
        if (!card) return cards;
        cards.push_back(card);
    }
    return cards;
}

constexpr std::size_t kLineSkaters = 5;

// Counts the complete lines whose five cards all give the same key. With one line all from team 4,
// a second all from team 9 and the rest mixed, the result is 2, since each line is compared only
// with its own first card.
template <class Key>
int LinesSharing(const FranchiseSquad& squad, Key key) {
    int lines = 0;
    for (int line = 0; line < HockeyConstants::kStandardLineCount; ++line) {
        const std::vector<PlayerCard*> cards = LineCards(squad, line);
        // Besides leaving out incomplete lines, this makes the read of cards[0] below valid,
        // because an empty first slot gives an empty list.
        if (cards.size() != kLineSkaters) continue;
        const auto first = key(*cards[0]);
        lines += std::ranges::all_of(cards, [&](PlayerCard* card) { return key(*card) == first; });
    }
    return lines;
}

}  // namespace

// Matches.

bool Objective::CountsMatch(HockeyBase::Match& match) const {
    // Both teams are dereferenced without a test here; OnMatchEnded has already returned if either
    // was null, and a new caller must do the same.
    const HockeyBase::Team& human = *match.HumanTeam();
    const HockeyBase::Team& computer = *match.AITeam();
    // Win types drop out here on a lower score, so the win cases in the switch look only at their
    // extra condition.
    if (IsMatchWinType(TargetType) && human.score < computer.score) return false;
    const HockeyBase::TeamData& data = *human.teamData;
    Franchise* club = FranchiseTeamManager::UserClub();
    switch (TargetType) {
        case Type::PlayMatches:
        case Type::WinMatches: return true;
        // The captain counts as new when the card's modified id differs from PlayerId1. An empty
        // captain's slot counts as no captain, not as a new one.
        case Type::PlayWithNewCaptain: {
            if (!club) return false;
            const PlayerCard* captain = Franchise::GetAsDeck().GetPlayerForRole(SquadRole::Captain);
            return captain && captain->ModifiedPlayerId() != PlayerId1;
        }
        case Type::PlayWithNewAlternate: {
            if (!club) return false;
            // Each alternate is compared with both stored ids, so swapping the two roles is not a
            // change. With 7 and 9 stored, alternates 9 and 7 do not count, while 9 and 12 do.
            const auto isNew = [this](SquadRole role) {
                const PlayerCard* card = Franchise::GetAsDeck().GetPlayerForRole(role);
                return card && card->ModifiedPlayerId() != PlayerId1 &&
                       card->ModifiedPlayerId() != PlayerId2;
            };
            return isNew(SquadRole::AlternateCaptain) || isNew(SquadRole::AlternateCaptain2);
        }
        case Type::PlayWithPressureStrategy:
        case Type::PlayWithOffensiveStrategy:
        case Type::PlayWithDefensiveStrategy:
        case Type::PlayWithPowerplayStrategy:
        case Type::PlayWithPenaltyKillStrategy:
            return !InPlayOffOrWinterGames() && UsesStrategy(data, TargetType, Strategy);
        case Type::Shutouts: return computer.score == 0;
        // One line is enough in either direction. The limit itself belongs to the greater type:
        // with CompareValue 80, a line at 80 counts for greater and a line at 79.5 counts for
        // lower.
        case Type::WinWithLineRatingGreaterThan:
        case Type::WinWithLineRatingLowerThan: {
            if (!club) return false;
            const bool greater = TargetType == Type::WinWithLineRatingGreaterThan;
            return std::ranges::any_of(club->Squad().TeamAttributes.LineOverall, [&](float line) {
                return greater ? line >= CompareValue : line < CompareValue;
            });
        }
        // Boosts come from the team data of the match, not from the club's squad as the line
        // ratings above do, and are compared with the float limit. Again a boost equal to the
        // limit counts as greater.
        case Type::WinWithLineBoostGreaterThan:
        case Type::WinWithLineBoostLessThan: {
            if (InPlayOffOrWinterGames()) return false;
            const bool greater = TargetType == Type::WinWithLineBoostGreaterThan;
            return std::ranges::any_of(data.LineBoosts, [&](float boost) {
                return greater ? boost >= CompareValueFloat : boost < CompareValueFloat;
            });
        }
        default: return false;
    }
}

// Goal types add or tally goals; every other type falls to the default, where CountsMatch answers
// yes or no and a yes is worth one. The guard at the top is what lets the helpers use both teams
// freely.
void Objective::OnMatchEnded(HockeyBase::Match* match) {
    if (!Listens(Kind::Match) || !match || !match->HumanTeam() || !match->AITeam()) return;
    HockeyBase::Team* human = match->HumanTeam();
    const HockeyBase::MatchStats* stats = match->GetMatchStats();
    switch (TargetType) {
        case Type::ScoreGoals: return Add(human->score);
        case Type::ScorePowerplayGoals:
        case Type::ScoreShorthandedGoals: {
            // Without a goal there is nothing to look up, and the rulebook is needed to tell
            // regulation periods from overtime ones.
            if (human->score <= 0 || !stats || !match->GetRulebook()) return;
            const int regulation = match->GetRulebook()->regulationPeriodCount;
            using PeriodType = HockeyBase::MatchStats::PeriodType;
            for (int i = 0; i < stats->PeriodCountIncludingOvertime(); ++i) {
                const bool inRegulation = i < regulation;
                // The loop index runs on through overtime, but the statistics number each kind of
                // period from 1. With three regulation periods, index 2 is regulation period 3 and
                // index 3 is overtime period 1.
                const int number = inRegulation ? i + 1 : i + 1 - regulation;
                const PeriodType type =
                    inRegulation ? PeriodType::Regulation : PeriodType::Overtime;
                // Goals pile up on the Progress of earlier matches, so the target is tested once
                // after the loop, when all periods are in.
                Progress += TargetType == Type::ScorePowerplayGoals
                                ? stats->GetGoalCountPowerplay(human, number, type)
                                : stats->GetGoalCountShorthanded(human, number, type);
            }
            CheckIfTargetReached();
            return;
        }
        case Type::ScoreGoalsWithOneLine:
        case Type::ScoreGoalsWithOnePlayer:
            return CountGoalsByOne(*match, TargetType == Type::ScoreGoalsWithOneLine);
        default:
            if (CountsMatch(*match)) Add(1);
    }
}

// Looks for one line or one player with Target goals within a single match. The tallies start at
// zero on each call, so goals from different matches are not added together.
void Objective::CountGoalsByOne(HockeyBase::Match& match, bool byLine) {
    HockeyBase::Team* human = match.HumanTeam();
    // If the whole team scored fewer than Target, no part of it can have reached Target, so the
    // statistics need not be read.
    if (human->score < Target) {
        Progress = 0;
        return;
    }
    const HockeyBase::MatchStats* stats = match.GetMatchStats();
    const HockeyBase::Rulebook* rules = match.GetRulebook();
    if (!stats || !rules) return;
    constexpr int kLineSquadSlots = 23, kPlayerSquadSlots = 22;
    std::array<int, HockeyConstants::kStandardLineCount> byLines{};
    std::array<int, kPlayerSquadSlots> byPlayers{};
    using PeriodType = HockeyBase::MatchStats::PeriodType;
    for (int i = 0; i < stats->PeriodCountIncludingOvertime(); ++i) {
        const bool inRegulation = i < rules->regulationPeriodCount;
        const auto& period = stats->GetTeamPeriodStats(
            human, inRegulation ? i + 1 : i + 1 - rules->regulationPeriodCount,
            inRegulation ? PeriodType::Regulation : PeriodType::Overtime);
        for (const HockeyBase::GoalStat& goal : period.GoalStats) {
            // Own goals have no claim to a scorer here, and the shot index must be tested because
            // it is used to index the shots of the same period.
            if (goal.OwnGoal || goal.ShotStatIndex < 0 ||
                goal.ShotStatIndex >= std::ssize(period.ShotStats))
                continue;
            const HockeyBase::Player* scorer = period.ShotStats[goal.ShotStatIndex].ScoringPlayer;
            if (!scorer || !scorer->playerData) continue;
            // Franchise players have ids counted up from kFirstFranchisePlayerId, so the
            // difference is the squad slot. The range tests below drop players outside the squad
            // and keep the slot inside the player array.
            const int index = scorer->playerData->PlayerId - Deck::kFirstFranchisePlayerId;
            if (byLine && index >= 0 && index < kLineSquadSlots)
                ++byLines[FranchiseSquad::GetLineForPlayerIndex(index)];
            if (!byLine && index >= 0 && index < kPlayerSquadSlots) ++byPlayers[index];
        }
    }
    // Gives the first tally that is at least Target, not the highest one, or -1 if none is. With
    // Target 3 and tallies 1, 4 and 5 the result is 4.
    const auto reached = [this](const auto& tallies) {
        const auto found =
            std::ranges::find_if(tallies, [this](int tally) { return tally >= Target; });
        return found == tallies.end() ? -1 : *found;
    };
    if (const int tally = byLine ? reached(byLines) : reached(byPlayers); tally >= 0) {
        Progress = tally;
        SetCompleted();
    }
}

// The club.

void Objective::OnTeamChanged(Franchise* franchise) {
    if (Listens(Kind::Team) && franchise) CountTeam(*franchise);
}

// Measures the club as it stands instead of adding to a count, so repeated team changes do not
// count the same thing twice. PreTest reaches it through OnTeamChanged for the same reason.
void Objective::CountTeam(Franchise& franchise) {
    const FranchiseSquad& squad = franchise.Squad();
    const int overall = Engine::RoundToInt(squad.TeamAttributes.Overall);
    switch (TargetType) {
        case Type::IncreaseOverall:
            Engine::Log::Info("Increase overall: Starting value was {}", CompareValue);
            // CompareValue is the rating the objective started from: a start of 70 and a rating of
            // 74 now give a progress of 4.
            return SetProgress(overall - CompareValue);
        case Type::TeamOverall: return SetProgress(overall);
        // Keeps the best line rating seen so far, so a later weaker squad does not lower Progress.
        // Ratings are rounded down, unlike the team's overall: a line at 79.9 counts as 79.
        case Type::LineOverall: {
            for (const float line : squad.TeamAttributes.LineOverall)
                Progress = std::max(Progress, Engine::FloorToInt(line));
            CheckIfTargetReached();
            return;
        }
        case Type::LineComposition: {
            int lines = 0;
            for (int line = 0; line < HockeyConstants::kStandardLineCount; ++line) {
                const std::vector<PlayerCard*> cards = LineCards(squad, line);
                // Rarities are compared by the number behind the enum, so a card above the wanted
                // rarity also qualifies and the order of the enum's values matters. An incomplete
                // line adds nothing.
                lines += cards.size() == kLineSkaters &&
                         std::ranges::all_of(cards, [this](PlayerCard* card) {
                             return static_cast<int>(card->RarityType()) >= CompareValue;
                         });
            }
            return SetProgress(lines);
        }
        case Type::LineClub:
            return SetProgress(
                LinesSharing(squad, [](const PlayerCard& card) { return card.OriginalTeamId; }));
        case Type::LineNationality:
            return SetProgress(
                LinesSharing(squad, [](const PlayerCard& card) { return card.HomeCountry; }));
        case Type::AllLineBoosts: {
            int lines = 0;
            for (int line = 0; line < HockeyConstants::kStandardLineCount; ++line) {
                // The squad's boost and the strategy's boost are added before the comparison: with
                // a limit of 10, a line with 6 and 4 counts although neither part reaches the
                // limit.
                const float boost = squad.GetLineBoost(line, &Franchise::GetAsDeck()) +
                                    franchise.Strategy().GetLineBoost(line);
                lines += boost >= CompareValueFloat;
            }
            return SetProgress(lines);
        }
        default: return;
    }
}

// Goes by the target type and the status alone and does not ask Listens, unlike the other
// handlers.
void Objective::OnPlayerTraded(const PlayerCard& /*player*/) {
    if (TargetType == Type::TradePlayers && IsInProgress()) Add(1);
}

// The economy.

void Objective::OnStorePurchase(const std::string& itemId) {
    // Training and contracts are recognised by the item's group, so any item in the group counts,
    // whereas renaming needs one particular item. An unknown item or a missing economy controller
    // counts nothing.
    if (!Listens(Kind::Economy)) return;
    const auto info = EconomyController::GetVirtualItemInfo(itemId);
    const EconomyController* economy = EconomyController::Instance();
    if (!info || !economy) return;
    const std::string group = info->ItemGroupID();
    if ((TargetType == Type::TrainPlayers && group == economy->TrainingGroupName) ||
        (TargetType == Type::AddContractsToPlayer && group == economy->ContractGroupName) ||
        (TargetType == Type::RenamePlayers && itemId == economy->RenameItemName))
        Add(1);
}

void Objective::OnItemDelivered(const std::string& itemId) {
    if (!Listens(Kind::Economy)) return;
    const auto info = EconomyController::GetVirtualItemInfo(itemId);
    const EconomyController* economy = EconomyController::Instance();
    // An upgrade objective waits for one named item, so other items of the same group do not
    // count. The group must still fit the target type.
    if (!info || !economy || itemId != VirtualItemId) return;
    const std::string group = info->ItemGroupID();
    if ((TargetType == Type::UpgradeArena && group == economy->StadiumInventoryGroupName) ||
        (TargetType == Type::UpgradeSeating && group == economy->SeatsInventoryGroupName) ||
        (TargetType == Type::UpgradeScoreboard && group == economy->JumbotronsInventoryGroupName))
        Add(1);
}

// What decides is where the pack came from, not which pack it is: only the daily source counts.
void Objective::OnPackOpened(const Pack& /*pack*/, Metrics::PackSource source) {
    if (Listens(Kind::Economy) && TargetType == Type::OpenFreePack &&
        source == Metrics::PackSource::Daily)
        Add(1);
}

void Objective::OnPackUnlockStarted(int /*slot*/) {
    if (Listens(Kind::Economy) && TargetType == Type::StartUnlockPack) Add(1);
}

// Other objectives.

void Objective::OnObjectiveCompleted(Objective& other) {
    // An objective does not react to its own completion, which would otherwise make the finished
    // daily list feed back into itself.
    if (!Listens(Kind::Other) || &other == this || TargetType != Type::DailyListComplete) return;
    Engine::Log::Info("OnObjectiveCompleted");
    const ObjectiveManager* manager = GetManager();
    if (!manager || !manager->Data->Daily) return;
    const ObjectiveList& daily = *manager->Data->Daily;
    // The target follows the current length of the daily list, and the finished ones are counted
    // afresh instead of adding one. With three objectives of which two are done, Target is 3 and
    // Progress 2, even if the same completion is reported twice.
    Target = static_cast<int>(daily.size());
    const int done = static_cast<int>(std::ranges::count_if(
        daily, [](const auto& objective) { return objective->IsCompleted(); }));
    // Progress only moves up here; an equal or lower count leaves it alone.
    if (done > Progress) SetProgress(done);
}

// Long-term objectives made after the fact.

void Objective::CountSeasonTitles() {
    const std::vector<int> trophies = UserStatsAccessor::Instance().Trophies();
    if (trophies.empty()) return;
    int count = 0;
    for (const UserStatsAccessor::Title& title : UserStatsAccessor::Instance().Titles()) {
        const bool matches =
            TargetType == Type::Promotion ||
            (TargetType == Type::Champions && title->Type == UserStats::TrophyType::Champions &&
             title->Tier == CompareValue);
        if (!matches) continue;
        // The count starts from zero on each call, so it may only raise Progress, not add to it.
        // With Progress at 2, three matching titles make it 3 and one leaves it at 2.
        if (++count > Progress) Progress = count;
        if (Progress >= Target) {
            SetCompleted();
            break;
        }
    }
    // Runs after the titles are counted, so an objective completed above is no longer in progress
    // and keeps its completion. One still open expires once the club is in a higher tier than the
    // one it asks for.
    if (TargetType == Type::Champions && IsInProgress() && FranchiseTeamManager::Instance() &&
        FranchiseTeamManager::UserTier() > CompareValue)
        Status = Status::Expired;
}

// Tests an objective against what has already happened, by the kind of event it waits for. True
// means that this call completed it, since one that was not in progress returns false at the
// start.
bool Objective::PreTest() {
    if (!IsInProgress()) return false;
    if (EventType == Kind::Team) {
        if (FranchiseTeamManager::Instance()) OnTeamChanged(FranchiseTeamManager::UserClub());
    } else if (EventType == Kind::Season) {
        CountSeasonTitles();
    } else if (EventType == Kind::Economy && !VirtualItemId.empty() &&
               (TargetType == Type::UpgradeArena || TargetType == Type::UpgradeSeating ||
                TargetType == Type::UpgradeScoreboard)) {
        // OnItemDelivered hears only of new deliveries, so an item the club already has must be
        // found here, or the objective would wait for an event that is past.
        const auto item = EconomyController::GetVirtualItem(VirtualItemId);
        if (item && item->IsDelivered()) SetCompleted();
    }
    // The event is logged only on completion, so an objective that is still open leaves the
    // progress log as it was.
    if (IsCompleted() && !HideUntilLogEvent.empty()) {
        if (ObjectiveManager* manager = ObjectiveManager::Instance()) {
            Engine::Log::Info("Pre-set event {}", HideUntilLogEvent);
            manager->ProgressLog()->AddEvent(HideUntilLogEvent);
        }
    }
    return IsCompleted();
}

// Seasons.

void Objective::OnSeasonEnded(FranchiseLeague* league) {
    if (!Listens(Kind::Season) || !league) return;
    const ClubLeagueTeam* team = league->GetUserLeagueTeam();
    if (!team) return;
    // Positions start at 0: with two promoted teams, positions 0 and 1 go up and position 2 does
    // not.
    const bool promoted = team->Position < league->GetNumberOfPromotedTeams();
    if (TargetType == Type::UndefeatedSeason) {
        // A loss in overtime also ends an undefeated season.
        if (team->Loss == 0 && team->OTLoss == 0) Add(1);
    } else if (TargetType == Type::Promotion) {
        if (promoted) Add(1);
    } else if (TargetType == Type::Champions) {
        // The tier compared is the club's at the moment of the event, so a season in another tier
        // neither counts nor expires the objective.
        if (!FranchiseTeamManager::Instance() || FranchiseTeamManager::UserTier() != CompareValue)
            return;
        if (team->Position == 0) return Add(1);
        // A club that stays down can still win this tier in a later season, so the objective
        // remains open.
        if (!promoted) return;
        // Going up without the title leaves this tier for good.
        const auto* settings =
            dynamic_cast<const FranchiseLeagueDefinition*>(league->GetSettings());
        const auto* next =
            settings ? settings->FindProgressionDataForLevel(league->GetLevel() + 1) : nullptr;
        // A tier can span several levels, so going up a level need not leave it. With CompareValue
        // 2, a next level of tier 2 keeps the objective open and one of tier 3 expires it. Without
        // data for the next level nothing changes.
        if (next && next->Tier > CompareValue) Status = Status::Expired;
    }
}

}  // namespace Championship
