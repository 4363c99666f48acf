/*
 * Draws the hub's two buttons for online competitions: one for the next match and one for the
 * user's league standing. On each refresh they read the competition controller for the active or
 * pending competition, the API client for opt-in status, tier and leaderboard, and the online mode
 * for saved progress and the next fixture. OnlineButton walks through its states in a fixed order,
 * from locked and disconnected through waiting to the competition itself, and stops at the first
 * that applies. It remembers between refreshes when a disconnection or wait began, to limit how
 * long it shows the waiting view. It also writes to the mode's save data when that has no
 * competition yet or holds an outdated tier.
 */
#include "online_competitions/screens/online_buttons.h"

#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "competitions/hub/fixture_sides.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "online_competitions/screens/wiring.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/time/duration_texts.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Shell::GetCountdownString;
using Shell::MenuAssetReferences;

using Championship::ShowFixtureSides;

using Championship::ModeButton;

using Club::Deck;

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues

namespace Log = Engine::Log;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Engine::Localization::Translate;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::LeaderboardData;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::SecondsNow2001;
using Info = OnlineButton::CompetitionInfo;
using Status = WexmoorPackages::RecurringLeaderboardsAndLeagues::CompetitionData::OptInStatusValue;

// The stored name joins outer and nested type with a plus sign and so differs from the C++
// spelling.
ENGINE_TYPE(OnlineButton::CompetitionInfo)
    .StoredAs("OnlineButton+CompetitionInfo")
    .Field("Container", &Info::Container)
    .Field("Name", &Info::Name)
    .Field("NameBackground", &Info::NameBackground)
    .Field("Icon", &Info::Icon)
    .Field("Stars", &Info::Stars)
    .Field("SubTier", &Info::SubTier)
    .Field("Rank", &Info::Rank);

// Lists the members set up from outside. The state kept between refreshes, such as _waiting and
// _disconnectedTime, is left out on purpose of being set only by Refresh.
ENGINE_TYPE(OnlineButton, ModeButton)
    .Field("AssetReferences", &OnlineButton::AssetReferences)
    .Field("NotOptedInContainer", &OnlineButton::NotOptedInContainer)
    .Field("NextMatchContainer", &OnlineButton::NextMatchContainer)
    .Field("EndOfSeasonContainer", &OnlineButton::EndOfSeasonContainer)
    .Field("NoActiveTournamentContainer", &OnlineButton::NoActiveTournamentContainer)
    .Field("NoConnectionContainer", &OnlineButton::NoConnectionContainer)
    .Field("LockedContainer", &OnlineButton::LockedContainer)
    .Field("GoContainer", &OnlineButton::GoContainer)
    .Field("NotOptedInNoActiveTournament", &OnlineButton::NotOptedInNoActiveTournament)
    .Field("NotOptedInTournamentInProgress", &OnlineButton::NotOptedInTournamentInProgress)
    .Field("NextFixtureContainer", &OnlineButton::NextFixtureContainer)
    .Field("UnknownFixtureContainer", &OnlineButton::UnknownFixtureContainer)
    .Field("NotOptedInPendingTimer", &OnlineButton::NotOptedInPendingTimer)
    .Field("NotOptedInActiveTimer", &OnlineButton::NotOptedInActiveTimer)
    .Field("ButtonName", &OnlineButton::ButtonName)
    .Field("HomeTeamName", &OnlineButton::HomeTeamName)
    .Field("AwayTeamName", &OnlineButton::AwayTeamName)
    .Field("HomeTeamOverall", &OnlineButton::HomeTeamOverall)
    .Field("AwayTeamOverall", &OnlineButton::AwayTeamOverall)
    .Field("ActiveTimer", &OnlineButton::ActiveTimer)
    .Field("PendingTimer", &OnlineButton::PendingTimer)
    .Field("HomeTeamShirt", &OnlineButton::HomeTeamShirt)
    .Field("AwayTeamShirt", &OnlineButton::AwayTeamShirt)
    .Field("HomeTeamOverallRadial", &OnlineButton::HomeTeamOverallRadial)
    .Field("AwayTeamOverallRadial", &OnlineButton::AwayTeamOverallRadial)
    .Field("CurrentUserTier", &OnlineButton::CurrentUserTier)
    .Field("ActiveCompetition", &OnlineButton::ActiveCompetition)
    .Field("LastCompetition", &OnlineButton::LastCompetition)
    .Field("TimeOutTime", &OnlineButton::TimeOutTime);

ENGINE_TYPE(StandingsButtonOnline, ModeButton)
    .Field("Container", &StandingsButtonOnline::Container)
    .Field("NotStartedContainer", &StandingsButtonOnline::NotStartedContainer)
    .Field("LevelName", &StandingsButtonOnline::LevelName)
    .Field("TierText", &StandingsButtonOnline::TierText)
    .Field("TierBackground", &StandingsButtonOnline::TierBackground)
    .Field("LeaguePosition", &StandingsButtonOnline::LeaguePosition)
    .Field("Played", &StandingsButtonOnline::Played)
    .Field("Won", &StandingsButtonOnline::Won)
    .Field("Points", &StandingsButtonOnline::Points)
    .Field("ActiveTimer", &StandingsButtonOnline::ActiveTimer);

// Takes seconds since 2001, the same base as SecondsNow2001. A time already past counts as 0: for
// a target of 1000, the remainder is 60 at 940, and 0 instead of -10 at 1010.
std::string CountdownTo(int64_t secondsSince2001) {
    return GetCountdownString(
        std::chrono::duration<double>(std::max<int64_t>(0, secondsSince2001 - SecondsNow2001())));
}

// Unix seconds, used here only for differences between two calls. They have another base than the
// competition times and must not be mixed with those.
double OnlineButton::SecondsNow() {
    return Engine::Time::UtcNow().UnixSeconds();
}

// Null when there is no championship or it is of another mode, so each caller tests the result.
OnlineMode* OnlineButton::Mode() const {
    return dynamic_cast<OnlineMode*>(GetChampionship().get());
}

// Hides first and shows second, so an object named in both lists ends up visible. Objects in
// neither list keep their state, which is why callers name every container that an earlier state
// may have left on.
void OnlineButton::Show(std::initializer_list<const ObjectRef*> shown,
                        std::initializer_list<const ObjectRef*> hidden) const {
    for (const ObjectRef* object : hidden) SetActive(*object, false);
    for (const ObjectRef* object : shown) SetActive(*object, true);
}

void OnlineButton::Refresh() {
    HubButton::Refresh();
    SetText(ButtonName, Translate("HUB/Button_NextGame"));
    OnlineCompetitionController* controller = OnlineCompetitionController::Instance();

    // The lock comes before the connection and everything else. It applies only if the button has
    // a container for it; a button without one goes on as if unlocked.
    if (LockedContainer && controller && controller->IsLocked()) {
        Show({&LockedContainer, &NotOptedInContainer},
             {&NotOptedInNoActiveTournament, &NotOptedInTournamentInProgress, &NextMatchContainer,
              &EndOfSeasonContainer, &NoActiveTournamentContainer, &NoConnectionContainer,
              &GoContainer});
        return;
    }
    SetActive(LockedContainer, false);
    SetActive(GoContainer, true);

    // Losing the connection does not show as an error at once. With a TimeOutTime of 10 and the
    // loss first seen at 100, a refresh at 105 shows the waiting view and one at 111 the missing
    // connection. Exactly 10 seconds still waits.
    if (NoConnectionContainer && controller && !OnlineCompetitionController::IsConnected()) {
        double elapsed = 0;
        // Only the first refresh without a connection takes the time; later ones measure against
        // it.
        if (!_disconnected) {
            _disconnected = true;
            _disconnectedTime = SecondsNow();
        } else {
            elapsed = SecondsNow() - _disconnectedTime;
        }
        Show({}, {&NotOptedInContainer, &NextMatchContainer, &EndOfSeasonContainer});
        if (elapsed > TimeOutTime) {
            Show({&NoConnectionContainer}, {&NoActiveTournamentContainer});
        } else {
            Show({&NoActiveTournamentContainer}, {&NoConnectionContainer});
        }
        return;
    }
    // Forgets the loss, so the next one gets its full waiting time again.
    if (NoConnectionContainer) {
        _disconnected = false;
        SetActive(NoConnectionContainer, false);
    }

    // The container for no active tournament doubles as the waiting view, here as well as in the
    // first seconds of a lost connection.
    const auto waiting = [&] {
        Show({&NoActiveTournamentContainer},
             {&NotOptedInContainer, &NextMatchContainer, &EndOfSeasonContainer});
    };
    // Without a ready controller there is nothing to draw, so this wait has no time limit, unlike
    // the one below.
    if (!controller || !controller->IsReady()) return waiting();
    if (controller->IsFullyReady()) {
        _waiting = false;
    } else {
        // The controller is ready in part. The wait starts once and _waiting stays set after the
        // limit has passed, so later refreshes go straight on with what is there instead of
        // waiting anew.
        if (!_waiting) {
            _waiting = true;
            _waitStartedTime = SecondsNow();
        }
        if (SecondsNow() - _waitStartedTime <= TimeOutTime) return waiting();
    }

    auto* client = Client();
    OnlineMode* mode = Mode();
    const auto active = controller->GetActiveCompetition();
    // A competition with an empty identifier is treated like none at all, here and for the pending
    // one.
    if (!active || active->CompetitionUniqueIdentifier().empty()) {
        SetActive(NextMatchContainer, false);
        const auto pending = controller->GetPendingCompetition();
        if (!pending || pending->CompetitionUniqueIdentifier().empty()) {
            Show({&NotOptedInContainer, &NotOptedInNoActiveTournament},
                 {&NotOptedInTournamentInProgress, &NextMatchContainer, &EndOfSeasonContainer,
                  &NoActiveTournamentContainer});
            return SetPendingTimers();
        }
        // The controller's pending competition gives the identifier; tier and opt-in status are
        // read from the client's entry, which may be absent and then counts as not opted in.
        const auto known =
            client ? client->GetCompetition(pending->CompetitionUniqueIdentifier()) : nullptr;
        int tier = known ? known->CurrentTier() : -1;
        const bool optedIn = known && known->OptInStatus() != Status::NotOptedIn;
        SetActive(NotOptedInContainer, !optedIn);
        SetActive(NotOptedInNoActiveTournament, true);
        SetActive(NotOptedInTournamentInProgress, false);
        SetActive(EndOfSeasonContainer, optedIn);
        SetActive(NoActiveTournamentContainer, false);
        SetPendingTimers();
        if (!optedIn) return;
        // A tier of -1 means unknown. The tier saved from the last active competition then stands
        // in, if the mode has save data.
        if (tier == -1 && mode) tier = mode->SaveData()->LastActiveTier;
        // The empty instance leaves the rank blank, as the user has no place in a competition that
        // has yet to start.
        ShowCompetitionInfo(CurrentUserTier, tier, "");
        const auto* data = mode ? mode->SaveData() : nullptr;
        if (data && data->LastActiveInstanceId && !data->LastActiveInstanceId->empty()) {
            ShowCompetitionInfo(LastCompetition, data->LastActiveTier, *data->LastActiveInstanceId);
        } else {
            HideCompetitionInfo(LastCompetition);
        }
        return;
    }

    // Set before the opt-in test because the view for users who have not opted in shows this
    // countdown too.
    SetActiveTimers();
    const auto known =
        client ? client->GetCompetition(active->CompetitionUniqueIdentifier()) : nullptr;
    // Without the online mode there is no save data to draw from, so that case shares the view for
    // users who have not opted in. Past this point client is not null, since known came from it.
    if (!known || known->OptInStatus() == Status::NotOptedIn || !mode) {
        Show({&NotOptedInContainer, &NotOptedInTournamentInProgress},
             {&NotOptedInNoActiveTournament, &NextMatchContainer, &EndOfSeasonContainer,
              &NoActiveTournamentContainer});
        return;
    }
    Show({&NextMatchContainer},
         {&NotOptedInContainer, &EndOfSeasonContainer, &NoActiveTournamentContainer});
    OnlineMode::ProgressData& data = *mode->SaveData();
    // The save belongs to no competition yet, so it is tied to the active one and its period, and
    // takes over the tier that the client holds.
    if (mode->GetLastCompetitionId().empty() || mode->GetCompetitionInstanceId().empty()) {
        mode->SetNewCompetitionId(active->CompetitionUniqueIdentifier(),
                                  active->CurrentTimePeriodMD5());
        data.Tier = client->GetUserTier(active->CompetitionUniqueIdentifier());
    }
    // The saved tier follows the competition only while both mean the same period: a saved 3
    // becomes 4 if the competition says 4. A save from an earlier period keeps the tier it was
    // played in.
    if (mode->GetCompetitionInstanceId() == active->CurrentTimePeriodMD5() &&
        data.Tier != active->CurrentTier()) {
        Log::Info("Fixing current tier: saved {} but now getting {}", data.Tier,
                  active->CurrentTier());
        data.Tier = active->CurrentTier();
    }
    if (!mode->GetCompetitionInstanceId().empty()) {
        ShowCompetitionInfo(ActiveCompetition, data.Tier, mode->GetCompetitionInstanceId());
    } else {
        HideCompetitionInfo(ActiveCompetition);
    }
    // Null when the mode has no match for the user; the button then shows the unknown fixture and
    // leaves the team fields alone.
    const Championship::Fixture* fixture = mode->GetUserFixture();
    SetActive(NextFixtureContainer, fixture != nullptr);
    SetActive(UnknownFixtureContainer, fixture == nullptr);
    if (!fixture) return;
    Deck* deck = mode->GetDeck();
    // Without a deck the user's own overall is taken as 0.
    const float own = deck ? deck->Squad().TeamAttributes.Overall : 0.0f;
    ShowFixtureSides(*mode, fixture->HomeTeamId(), fixture->AwayTeamId(), own,
                     {HomeTeamName, HomeTeamShirt, HomeTeamOverall, HomeTeamOverallRadial},
                     {AwayTeamName, AwayTeamShirt, AwayTeamOverall, AwayTeamOverallRadial});
}

// Counts down to the next period's start. Both texts are written because opted-in and other users
// see different containers; with no pending competition both are cleared.
void OnlineButton::SetPendingTimers() {
    const auto* controller = OnlineCompetitionController::Instance();
    const auto pending = controller ? controller->GetPendingCompetition() : nullptr;
    const std::string text = pending ? CountdownTo(pending->NextPeriodStartTime()) : "";
    SetText(PendingTimer, text);
    SetText(NotOptedInPendingTimer, text);
}

// The counterpart for a running competition, counting down to the end of its period.
void OnlineButton::SetActiveTimers() {
    const auto* controller = OnlineCompetitionController::Instance();
    const auto active = controller ? controller->GetActiveCompetition() : nullptr;
    const std::string text = active ? CountdownTo(active->CurrentPeriodEndTime()) : "";
    SetText(ActiveTimer, text);
    SetText(NotOptedInActiveTimer, text);
}

void OnlineButton::DrawTier(const CompetitionInfo& info, const OnlineModeDefinition& definition,
                            int tier, const MenuAssetReferences* assets) {
    // A tier outside the defined bands still gets drawn, with the default band's stars and
    // colours.
    const auto* found = definition.FindProgressionDataForTier(tier);
    const auto& band = found ? *found : OnlineModeDefinition::DefaultProgression();
    SetText(info.Name, definition.GetTierName(tier));
    // Tiers count from 0 and are shown from 1: without a band, tier 0 reads "1". A band does its
    // own numbering.
    SetText(info.SubTier, std::to_string(found ? band.GetDisplayTier(tier) : tier + 1));
    const int stars = band.GetNumberOfStars(tier);
    // Lights the first stars and turns off the rest. With 2 stars and 3 images, the images at 0
    // and 1 are on. Unset images are skipped.
    for (int i = 0; i < std::ssize(info.Stars); ++i) {
        if (info.Stars[i]) info.Stars[i]->Object().SetActive(i < stars);
    }
    if (info.Icon) {
        if (assets && !band.IconName.empty()) {
            // The sprite changes only if the icon has a texture, so a missing icon leaves the
            // earlier picture rather than an empty one. The colour is set in either case.
            if (const auto sprite = assets->GetTournamentIcon(band.IconName); sprite.Texture)
                info.Icon->Sprite = sprite;
        }
        info.Icon->Color = band.IconColour;
    }
    if (info.NameBackground) {
        info.NameBackground->Color = band.TextBackgroundColour;
        if (info.Name) info.Name->Color = band.TextForegroundColour;
    }
}

// Fills one tier panel. The container is shown before the mode is tested, so without a definition
// the panel appears with its earlier contents. An empty instance clears the rank, while a known
// instance without a place shows "--".
void OnlineButton::ShowCompetitionInfo(const CompetitionInfo& info, int tier,
                                       const std::string& competitionInstanceId) {
    SetActive(info.Container, true);
    OnlineMode* mode = Mode();
    if (!mode || !mode->Definition()) return;
    DrawTier(info, *mode->Definition(), tier, Assets(AssetReferences));
    std::string rank;
    if (!competitionInstanceId.empty()) {
        const auto* controller = OnlineCompetitionController::Instance();
        // The instance is the hash of a period. If the active competition is in that period it
        // supplies the rank; otherwise the pending one is asked.
        auto competition = controller ? controller->GetActiveCompetition() : nullptr;
        if (!competition || competition->CurrentTimePeriodMD5() != competitionInstanceId)
            competition = controller ? controller->GetPendingCompetition() : nullptr;
        const int place =
            competition ? GetLeaderboardRank(competition->CompetitionUniqueIdentifier(), true) : 0;
        rank = place >= 1 ? std::to_string(place) : "--";
    }
    SetText(info.Rank, rank);
}

void OnlineButton::HideCompetitionInfo(const CompetitionInfo& info) {
    SetActive(info.Container, false);
}

// The user's place in the league table, or 0 for none: no board held, no row for the user, or a
// score of 0. The last case keeps a user without points from being shown at whatever place the
// table lists.
int OnlineButton::GetLeaderboardRank(const std::string& competitionId, bool /*activeLeague*/) {
    auto* client = Client();
    const auto board =
        client ? client->GetLeaderboard(competitionId,
                                        LeaderboardData::LeaderboardType::kLeagueLeaderboard)
               : nullptr;
    if (!board) return 0;
    for (const auto& row : board->Scores) {
        if (row.IsLocalPlayerScore) return row.Score == 0 ? 0 : row.TablePosition;
    }
    return 0;
}

void StandingsButtonOnline::Refresh() {
    HubButton::Refresh();
    const auto championship = GetChampionship();
    SetActive(Container, championship != nullptr);
    SetActive(NotStartedContainer, championship == nullptr);
    if (!championship) return;
    OnlineCompetitionController* controller = OnlineCompetitionController::Instance();
    auto* client = Client();
    const auto competition =
        controller && client ? client->GetCompetition(controller->CompetitionId) : nullptr;
    // The championship exists but there is nothing current to show. NotStartedContainer was turned
    // off above, so the button then shows neither. After this test, controller and client are both
    // not null.
    if (!controller || !controller->IsFullyReady() || !competition ||
        competition->OptInStatus() == Status::NotOptedIn) {
        SetActive(Container, false);
        return;
    }
    auto* mode = dynamic_cast<OnlineMode*>(championship.get());
    const int tier = client->GetUserTier(controller->CompetitionId);
    const auto* definition = mode ? mode->Definition() : nullptr;
    const std::string name = definition ? definition->GetTierName(tier) : std::to_string(tier + 1);
    SetText(LevelName, "");
    std::string label = Translate("HUB/Standings_Tier_Level");
    // An empty translation falls back to the bare tier name. Otherwise the placeholder, 9
    // characters long, is replaced: "Tier {TIERNUM}" with the name "Gold" gives "Tier Gold". A
    // text without the placeholder is used unchanged.
    if (label.empty()) {
        label = name;
    } else if (const auto at = label.find("{TIERNUM}"); at != std::string::npos) {
        label.replace(at, 9, name);
    }
    SetText(TierText, label);
    if (TierBackground && definition) {
        // Unlike OnlineButton::DrawTier, a tier without a band keeps the colours already set
        // instead of taking the default ones.
        if (const auto* band = definition->FindProgressionDataForTier(tier)) {
            TierBackground->Color = band->TextBackgroundColour;
            if (TierText) TierText->Color = band->TextForegroundColour;
        }
    }
    // Must come before the matches played are written, because PopulateLeaderboardRow clears that
    // text.
    if (!PopulateLeaderboardRow(controller->CompetitionId)) SetActive(Container, false);
    if (Played && mode) SetText(Played, std::to_string(mode->SaveData()->MatchesPlayed));
    SetActiveTimers();
}

// Fills position and points from the user's row. False means that no rows are held, and the caller
// hides the button. A table without the user's row still gives true and leaves both texts as they
// were.
bool StandingsButtonOnline::PopulateLeaderboardRow(const std::string& competitionId) {
    auto* client = Client();
    const auto board =
        client ? client->GetLeaderboard(competitionId,
                                        LeaderboardData::LeaderboardType::kLeagueLeaderboard)
               : nullptr;
    if (!board || board->Scores.empty()) return false;
    for (const auto& row : board->Scores) {
        if (!row.IsLocalPlayerScore) continue;
        // A score of 0 shows no position, in line with GetLeaderboardRank, though the points still
        // read 0.
        SetText(LeaguePosition, row.Score == 0 ? "--" : std::to_string(row.TablePosition));
        SetText(Points, std::to_string(static_cast<long long>(row.Score)));
        break;
    }
    SetText(Played, "");
    SetText(Won, "");
    return true;
}

void StandingsButtonOnline::SetActiveTimers() {
    const auto* controller = OnlineCompetitionController::Instance();
    const auto active = controller ? controller->GetActiveCompetition() : nullptr;
    SetText(ActiveTimer, active ? CountdownTo(active->CurrentPeriodEndTime()) : "");
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
