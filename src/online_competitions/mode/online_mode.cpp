/*
 * Runs an open-ended league in which the user meets one uploaded team after another.
 * `GetNextOpponentTeamData()` takes a downloaded opponent, checks and stores it in the save data,
 * and `GetUserFixture()` makes the one fixture against it. `OnRoundComplete()` scores that
 * fixture, clears it and asks for the next pair. The save data keeps the progress across restarts,
 * while `_opponentData`, the client's record of the opponent, is fetched again when absent. When
 * the competition's period changes, the finished one is set aside so that its ending can be shown
 * once.
 */
#include "online_competitions/mode/online_mode.h"

#include <chrono>
#include <cmath>

#include "club/franchise_team_manager.h"
#include "club/team_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/serial/nrbf.h"
#include "engine/text/unicode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "sdk/core/cloud_services.h"
#include "sdk/economy/key_values.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Championship::HockeyChampionshipBase;
using Championship::HockeyChampionshipData;
using Championship::HockeyFixture;
using Club::HockeyTeamData;

using Club::Deck;
using Club::FranchiseTeamManager;
using Club::TransferableDeck;

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues

namespace Log = Engine::Log;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Progress = OnlineMode::ProgressData;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;

// The mode has no table of its own, so its nested types are named as nested here; earlier builds
// stored the enumeration as though the mode were a namespace.
ENGINE_ENUM(OnlineMode::CompetitionStatus)
    .Values({"None", "Waiting", "InProgress", "Ended"})
    .StoredAs("OnlineMode+CompetitionStatus")
    .FormerlyStoredAs(
        "WexmoorPackages.RecurringLeaderboardsAndLeagues.OnlineMode.CompetitionStatus");

// `_opponentData` belongs to the mode and is not stored here, so after a load an opponent can be
// present without it; `GetNextOpponentTeamData()` handles that case.
ENGINE_TYPE(OnlineMode::ProgressData)
    .StoredAs("OnlineMode+ProgressData")
    .Field("UserTeamId", &Progress::UserTeamId)
    .Field("Tier", &Progress::Tier)
    .Field("Status", &Progress::Status)
    .Field("CompetitionsPlayed", &Progress::CompetitionsPlayed)
    .Field("MatchesPlayed", &Progress::MatchesPlayed)
    .Field("UserDeck", &Progress::UserDeck)
    .Field("CompetitionId", &Progress::CompetitionId)
    .Field("CompetitionInstanceId", &Progress::CompetitionInstanceId)
    .Field("LastActiveInstanceId", &Progress::LastActiveInstanceId)
    .Field("LastActiveTier", &Progress::LastActiveTier)
    .Field("LastMatchesPlayed", &Progress::LastMatchesPlayed)
    .Field("LastPopupInstanceId", &Progress::LastPopupInstanceId)
    .Field("NextOpponentOnlineId", &Progress::NextOpponentOnlineId)
    .Field("NextOpponent", &Progress::NextOpponent)
    .Field("NextFixture", &Progress::NextFixture);

namespace {

/// A team is some two hundred objects; a hostile upload may not make the reader build more.
constexpr std::size_t kMostOpponentObjects = 400;

RecurringLeaderboardsAndLeaguesApi* Client() {
    return RecurringLeaderboardsAndLeaguesApi::instance();
}

// Treats a missing id and an empty one alike, as loaded data may hold either.
bool IsEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

// Under the default rounding mode halves go to the even neighbour: 72.5 gives 72 and 73.5 gives
// 74.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

Engine::DateTime UtcNow() {
    using namespace std::chrono;
    return Engine::DateTime::FromUnixSeconds(
        duration<double>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

// With no deck set, the next `GetDeck()` makes one from the club; with no opponent or fixture,
// they are made on first need.
void Progress::InitialiseToDefaults(Engine::Component*) {
    UserTeamId = 99997;
    Tier = CompetitionsPlayed = MatchesPlayed = LastActiveTier = LastMatchesPlayed = 0;
    Status = CompetitionStatus::None;
    CompetitionId = CompetitionInstanceId = LastActiveInstanceId = LastPopupInstanceId =
        NextOpponentOnlineId = std::nullopt;
    UserDeck = nullptr;
    NextOpponent = nullptr;
    NextFixture = nullptr;
}

// Starts a period of a competition. The deck and the tier carry over; the match count, opponent
// and fixture do not.
void Progress::SetUpCompetition(const std::string& competitionId, const std::string& instanceId) {
    CompetitionId = competitionId;
    // Sets the running period aside unless it is the same one or is already recorded. Moving from
    // A, with 5 matches at tier 2, to B leaves A, 2 and 5 in the `Last` fields. This has to happen
    // before the lines below overwrite the id and the count.
    if (!IsEmpty(CompetitionInstanceId) && *CompetitionInstanceId != instanceId &&
        CompetitionInstanceId != LastActiveInstanceId) {
        Log::Info("Setting last tournament ended because we are starting a new one.");
        LastActiveInstanceId = CompetitionInstanceId;
        LastActiveTier = Tier;
        LastMatchesPlayed = MatchesPlayed;
    }
    CompetitionInstanceId = instanceId;
    MatchesPlayed = 0;
    NextOpponent = nullptr;
    NextFixture = nullptr;
    NextOpponentOnlineId.reset();
}

OnlineMode::OnlineMode(std::shared_ptr<OnlineModeDefinition> definition)
    : HockeyChampionshipBase(std::move(definition)) {}

// Null when the settings are missing or of another kind, so callers check it before use.
const OnlineModeDefinition* OnlineMode::Definition() const {
    return dynamic_cast<const OnlineModeDefinition*>(ChampionshipSettings.get());
}

// Tiers count from 0, so without a definition tier 2 is shown as "3".
std::string OnlineMode::GetLeagueName(int /*group*/, std::string_view /*term*/) const {
    const int tier = SaveData() ? SaveData()->Tier : 0;
    return Definition() ? Definition()->GetTierName(tier) : std::to_string(tier + 1);
}

// One more than the matches played, so the league has no last round: after 3 matches there are 4.
int OnlineMode::GetNumberOfRounds() const {
    return SaveData() ? SaveData()->MatchesPlayed + 1 : 1;
}

// The league holds a single fixture, the user's next one, so other indices give null.
Championship::Fixture* OnlineMode::GetFixture(int index) const {
    return index == 0 ? GetUserFixture() : nullptr;
}

Championship::Fixture* OnlineMode::GetFixture(int /*round*/, int row) const {
    return row == 0 ? GetUserFixture() : nullptr;
}

// Returns the stored fixture, or makes one when an opponent is available. The save data owns it,
// and the pointer lasts only until `OnRoundComplete()` or a new period drops it.
Championship::Fixture* OnlineMode::GetUserFixture() const {
    ProgressData* data = SaveData();
    if (!data) return nullptr;
    if (data->NextFixture) return data->NextFixture.get();
    // Made on first need, from whichever opponent is ready.
    auto& self = const_cast<OnlineMode&>(*this);
    // Must come before the choice of home side, since this call may also fill `_opponentData`,
    // which is read for `HomeGame`.
    if (!self.GetNextOpponentTeamData() || !Definition()) return nullptr;
    auto fixture = std::static_pointer_cast<HockeyFixture>(Definition()->CreateFixture());
    const int draw = Engine::Random::Range(0, 2);
    // The opponent's record decides who plays at home; the draw counts only when there is none.
    const bool userAtHome = _opponentData ? _opponentData->HomeGame : draw == 0;
    if (userAtHome) {
        fixture->SetTeamIds(GetUserTeamId(), kDummyOpponentId);
        fixture->YourTeam = Championship::YourTeamInMatch::First;
    } else {
        fixture->SetTeamIds(kDummyOpponentId, GetUserTeamId());
        fixture->YourTeam = Championship::YourTeamInMatch::Second;
    }
    fixture->Round = GetRound();
    fixture->Speed = Championship::MatchSpeed::MatchSpeed1;
    // Stored and saved straight away, so asking again, even after a restart, does not draw the
    // sides anew.
    data->NextFixture = fixture;
    self.Save(std::nullopt);
    return fixture.get();
}

void OnlineMode::OnRoundComplete() {
    ProgressData* data = SaveData();
    if (!data) return;
    if (data->NextFixture && data->NextFixture->IsPlayed()) {
        // Worked out before anything is cleared, because the score depends on the stored
        // opponent's rating.
        const int score = CalculateLeaderboardScore(*data->NextFixture);
        Log::Info("Updating leaderboard score by {}", score);
        if (auto* client = Client())
            client->SetLeagueOpponentResult(data->CompetitionId.value_or(""), _opponentData, score);
        data->NextFixture = nullptr;
        data->NextOpponent = nullptr;
        data->NextOpponentOnlineId.reset();
        _opponentData = nullptr;
        ++data->MatchesPlayed;
    }
    // Also runs when no match was played, so the call fills in an opponent or fixture that is
    // still lacking.
    GetNextOpponentTeamData();
    GetUserFixture();
}

// A win against a known opponent is worth the opponent's rating, plus the margin by which it
// exceeds the user's, plus the goals. With 5 per goal, beating an 80 team with a 75 team and 4
// goals gives 80 + 5 + 20 = 105; a 70 team gives 70 + 0 + 20 = 90. Losing with 2 goals gives 1 +
// 10 = 11 when a played match counts 1.
int OnlineMode::CalculateLeaderboardScore(const Championship::Fixture& fixture) const {
    using Tolvane::Economy::KeyValues;
    const int played = KeyValues::GetKeyValue("OnLineScorePlayed", 1);
    const int perGoal = KeyValues::GetKeyValue("OnLineScorePerGoal", 5);
    int base = played, goals = fixture.Loser().Score;
    const ProgressData* data = SaveData();
    if (fixture.WinnerId() == GetUserTeamId() && data && data->NextOpponent) {
        const int opponent = RoundHalfEven(data->NextOpponent->Squad().TeamAttributes.Overall);
        Deck* own = const_cast<OnlineMode*>(this)->GetDeck();
        if (own) own->Squad().RecalculateAverages();
        const int user = own ? RoundHalfEven(own->Squad().TeamAttributes.Overall) : 0;
        // `max` keeps a weaker opponent from costing points: the margin is only ever added.
        base = opponent + std::max(0, opponent - user);
        goals = fixture.Winner().Score;
    }
    return base + goals * perGoal;
}

int OnlineMode::GetDifficulty() const {
    const ProgressData* data = SaveData();
    const OnlineModeDefinition* definition = Definition();
    if (!data || !definition) return 0;
    // The higher threshold is tested first, as a tier that reaches it usually passes the medium
    // one too. A start of 0 switches its level off. With medium at 3 and hard at 6, tier 2 gives
    // 0, tier 4 gives 1 and tier 6 gives 2.
    if (definition->HardDifficultyStart != 0 && data->Tier >= definition->HardDifficultyStart)
        return 2;
    if (definition->MediumDifficultyStart != 0 && data->Tier >= definition->MediumDifficultyStart)
        return 1;
    return 0;
}

std::string OnlineMode::GetLastCompetitionId() const {
    return SaveData() ? SaveData()->CompetitionId.value_or("") : "";
}

// Empty both before the first competition and after `SetTournamentEnded()`, so any real period id
// compares as different.
std::string OnlineMode::GetCompetitionInstanceId() const {
    return SaveData() ? SaveData()->CompetitionInstanceId.value_or("") : "";
}

// Needs existing save data, which it uses without a check.
void OnlineMode::SetNewCompetitionId(const std::string& competition,
                                     const std::string& instanceId) {
    SaveData()->SetUpCompetition(competition, instanceId);
    Save(std::nullopt);
}

bool OnlineMode::HasLastTournamentEnded() const {
    const auto* client = Client();
    // Until the list of competitions has arrived, a missing active one proves nothing, and a
    // running period would be taken for ended.
    if (!client || !client->hasRetrievedCompetitions() || GetCompetitionInstanceId().empty())
        return false;
    const auto* controller = OnlineCompetitionController::Instance();
    const auto active = controller ? controller->GetActiveCompetition() : nullptr;
    if (active && active->CurrentTimePeriodMD5() == GetCompetitionInstanceId()) return false;
    Log::Info(active ? "Last tournament has ended: active has a different instance ID."
                     : "Last tournament has ended: active is null.");
    return true;
}

// Sets the running period aside and removes its id. That makes a second call do nothing, stops
// `HasLastTournamentEnded()` from reporting it again, and keeps `SetUpCompetition()` from
// recording it twice.
void OnlineMode::SetTournamentEnded() {
    ProgressData* data = SaveData();
    if (!data || IsEmpty(data->CompetitionInstanceId)) return;
    Log::Info("Setting tournament ended with matches played: {}", data->MatchesPlayed);
    data->LastActiveInstanceId = data->CompetitionInstanceId;
    data->LastActiveTier = data->Tier;
    data->LastMatchesPlayed = data->MatchesPlayed;
    data->CompetitionInstanceId.reset();
    Save(std::nullopt);
}

// True once for each ended period, until the popup is marked as seen, and only if the user played
// at least one match in it.
bool OnlineMode::ShouldShowTournamentEnded() const {
    const ProgressData* data = SaveData();
    return data && !IsEmpty(data->LastActiveInstanceId) &&
           data->LastActiveInstanceId != data->LastPopupInstanceId && data->LastMatchesPlayed > 0;
}

void OnlineMode::SetTournamentEndedPopupSeen() {
    ProgressData* data = SaveData();
    if (!data || IsEmpty(data->LastActiveInstanceId)) return;
    // Stores which period was seen and not a mere flag, so the next one to end shows its popup
    // without any reset.
    data->LastPopupInstanceId = data->LastActiveInstanceId;
    Save(std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Teams

std::shared_ptr<Club::ITeamData> OnlineMode::GetOriginalTeamData(int teamId) const {
    // The opponent has a fixed placeholder id in place of its own, so the fixture's team id leads
    // here whichever team was downloaded.
    if (teamId == kDummyOpponentId) return const_cast<OnlineMode&>(*this).GetNextOpponentTeamData();
    if (teamId == GetUserTeamId()) {
        FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        const auto* definition =
            dynamic_cast<const HockeyChampionshipData*>(ChampionshipSettings.get());
        auto* deck = dynamic_cast<OnlineDeck*>(const_cast<OnlineMode&>(*this).GetDeck());
        // Eligible team 1 stands in when something needed to build the user's team is absent. Once
        // all is there, a squad with an empty slot gives null and not this substitute.
        if (!manager || !manager->BaseTeam || !definition || !definition->EligibleTeams || !deck)
            return GetEligibleTeamById(1);
        return deck->GetTeamData(*manager->BaseTeam, *definition->EligibleTeams);
    }
    return HockeyChampionshipBase::GetOriginalTeamData(teamId);
}

std::shared_ptr<Club::ITeamData> OnlineMode::GetTeamData(int teamId) {
    // Decided before `GetOriginalTeamData()`, whose `GetDeck()` would put an empty deck in the
    // save data when there is no club to fill it from.
    if (teamId == GetUserTeamId() && !FranchiseTeamManager::Instance())
        return GetEligibleTeamById(1);
    return GetOriginalTeamData(teamId);
}

std::string OnlineMode::GetTeamName(int teamId) {
    if (teamId == GetUserTeamId()) {
        if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
            return manager->GetFranchise().TeamInfo().TeamName.value_or("");
    }
    // Reads the stored opponent only, so asking for a name does not fetch a new one.
    if (teamId == kDummyOpponentId && SaveData() && SaveData()->NextOpponent)
        return SaveData()->NextOpponent->TeamInfo.TeamName;
    return HockeyChampionshipBase::GetTeamName(teamId);
}

// Null only without save data. A deck that has no ids counts as not made and is replaced, so a
// pointer to an empty deck must not be kept. Without a team manager the new deck stays empty and
// the next call tries again. Nothing is saved here.
Deck* OnlineMode::GetDeck() {
    ProgressData* data = SaveData();
    if (!data) return nullptr;
    if (HasUserDeckBeenCreated()) return data->UserDeck.get();
    data->UserDeck = std::make_shared<OnlineDeck>();
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        data->UserDeck->UpdateFromFranchise(manager->GetFranchise());
    return data->UserDeck.get();
}

bool OnlineMode::HasUserDeckBeenCreated() const {
    return SaveData() && SaveData()->UserDeck && !SaveData()->UserDeck->SquadPlayerIds.empty();
}

void OnlineMode::SaveDeck() {
    HockeyChampionshipBase::SaveDeck();
    // The club is saved as well, since unlocking a strategy in the online deck unlocks it in the
    // club's deck too.
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        manager->GetFranchise().Save();
}

// ---------------------------------------------------------------------------------------------
// Uploads and downloads

bool OnlineMode::UploadUserTeam() {
    if (!SaveData()) {
        Log::Info("SaveData has not been initialized");
        return false;
    }
    // Asked before `GetDeck()`, which may make the deck and so change the answer. A deck made here
    // is saved at once.
    const bool made = !HasUserDeckBeenCreated();
    Deck* deck = GetDeck();
    if (!deck) return false;
    if (made) Save(std::nullopt);
    TransferableDeck upload;
    upload.CreateFromOnlineDeck(*deck);
    // The upload goes out under the player's online name when there is one, otherwise under the
    // name the deck already has.
    if (const auto name = Tolvane::Cloud::CloudServices::GamerName(); name && !name->empty())
        upload.TeamInfo.TeamName = *name;
    const std::vector<uint8_t> bytes = Engine::ToNrbf(upload);
    const auto* controller = OnlineCompetitionController::Instance();
    auto* client = Client();
    const std::string id = controller ? controller->GetCompetitionId() : "";
    // Without a competition id or a client nothing is sent, though a newly made deck has been
    // saved by then.
    if (id.empty() || !client) return false;
    return client->SetUserLeagueCompetitionData(id, bytes);
}

std::shared_ptr<HockeyTeamData> OnlineMode::OpponentTeamOf(TransferableDeck& deck) const {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    const auto* definition =
        dynamic_cast<const HockeyChampionshipData*>(ChampionshipSettings.get());
    if (!manager || !manager->BaseTeam || !definition || !definition->EligibleTeams) return nullptr;
    auto team = deck.GetTeamData(*manager->BaseTeam, *definition->EligibleTeams);
    // The team takes the placeholder id that `GetUserFixture()` writes in the fixture, so the two
    // match.
    if (team) team->TeamId = kDummyOpponentId;
    return team;
}

// Turns an opponent's uploaded bytes into a stored deck. True only if a playable one came out; on
// failure any opponent stored earlier is left in place.
bool OnlineMode::ExtractDownloadedOpponent(const Opponent& opponentData) {
    ProgressData* data = SaveData();
    if (!opponentData || !data) return false;
    std::shared_ptr<TransferableDeck> deck;
    if (!opponentData->GameData) {
        Log::Info("Opponent GameData is null");
    } else {
        // The bytes come from another user's upload, so a reading error is caught and leads to the
        // same path as a missing deck.
        try {
            deck = Engine::FromNrbf<TransferableDeck>(*opponentData->GameData,
                                                      {.mostObjects = kMostOpponentObjects});
        } catch (const std::exception& failure) {
            Log::Info("Failed to deserialize downloaded opponent: {}", failure.what());
        }
        // A squad that cannot be played would be kept, and met again after every restart.
        if (deck && !OpponentTeamOf(*deck)) {
            Log::Info("Failed to deserialize downloaded opponent: not a team of known players");
            deck = nullptr;
        }
    }
    if (deck) {
        const std::string& name = opponentData->OpponentName;
        if (name.empty()) {
            Log::Info("Downloaded opponent name is empty.");
        } else if (name != deck->TeamInfo.TeamName) {
            // The name given by the service wins over the one in the upload. The abbreviation is
            // then remade from it, so "Frost" gives "FRO"; when the names agree, the uploaded
            // abbreviation stays.
            deck->TeamInfo.TeamName = name;
            deck->TeamInfo.Abbreviation = Engine::ToUpper(Engine::FirstCharacters(name, 3));
        }
        // Done before the deck is stored and saved, so the save data receives the filtered names.
        FilterPlayerNames(*deck);
        data->NextOpponent = deck;
    }
    data->NextOpponentOnlineId = opponentData->UniqueIdentifier;
    Save(std::nullopt);
    return deck != nullptr;
}

int64_t OnlineMode::ElapsedMilliseconds(Engine::DateTime start, Engine::DateTime end) {
    // The divisor is the number of ticks in a millisecond. At 10,000,000 ticks a second it is
    // 10,000, so 25,000 ticks give 2, the rest being cut off.
    return (end.ticks - start.ticks) / (Engine::DateTime::kTicksPerSecond / 1000);
}

// Compares the cards with the team database and passes custom names through the client's filter.
// If the filter alters a name, both parts return to the database's, so no half-masked name is
// shown.
void OnlineMode::FilterPlayerNames(TransferableDeck& deck) {
    const auto* definition = Definition();
    auto* client = Client();
    if (!definition || !definition->EligibleTeams || !client) return;
    Log::Info("Filtering player names for downloaded team {}", deck.TeamInfo.TeamName);
    const Engine::DateTime start = UtcNow();
    int custom = 0, censored = 0;
    for (const auto& card : deck.Squad()) {
        if (!card) continue;
        const auto original = card->GetOriginalPlayer(*definition->EligibleTeams);
        if (!original || card->LastName == original->LastName) continue;
        ++custom;
        const std::string name = card->FullName();
        if (client->ApplyProfanityFilter(GetLastCompetitionId(), name) != name) {
            card->FirstName = original->FirstName;
            card->LastName = original->LastName;
            ++censored;
        }
    }
    Log::Info("Censored {} of {} custom player names in {}ms", censored, custom,
              ElapsedMilliseconds(start, UtcNow()));
}

OnlineMode::Opponent OnlineMode::ReadyOpponent() const {
    auto* client = Client();
    return client ? client->GetNextLeagueOpponentReadyToBePlayed(GetLastCompetitionId()) : nullptr;
}

// Gives the opponent as a team, fetching one if none is stored. The team is built anew on each
// call, so callers should keep the result if they need the same object.
std::shared_ptr<HockeyTeamData> OnlineMode::GetNextOpponentTeamData() {
    ProgressData* data = SaveData();
    if (!data) return nullptr;
    if (!data->NextOpponent) {
        auto* client = Client();
        const Opponent next =
            client ? client->GetNextOpponentNotYetPlayed(GetLastCompetitionId()) : nullptr;
        // An opponent whose data has not arrived is left for a later call. `_opponentData` is set
        // together with the deck, as the fixture and the result both refer to it.
        if (next && next->ReadyToBePlayed) {
            _opponentData = next;
            ExtractDownloadedOpponent(next);
        } else {
            Log::Info(next ? "Opponent data is not ready." : "Opponent data is null.");
        }
    }
    if (!data->NextOpponent) return nullptr;
    // The case after a restart: the deck was loaded but the client's record was not. Once the
    // client has a ready opponent, its data replaces the stored deck; until then the stored one is
    // used.
    if (!_opponentData) {
        _opponentData = ReadyOpponent();
        if (_opponentData) ExtractDownloadedOpponent(_opponentData);
    }
    return OpponentTeamOf(*data->NextOpponent);
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
