/*
 * Turns the server's wire records for competitions, leaderboards and league opponents into the
 * game's own types, and answers questions about a competition's four time periods. The fromRpcData
 * functions copy field by field and put defaults in place of missing lists and unknown texts. The
 * time questions store nothing: they read the cloud's clock, and the current period's index found
 * from it also gives the next and previous ones, so answers change as time passes. Index -1 stands
 * for no period, and the getters for start, end and MD5 accept it.
 */
#include "online_competitions/competition_data.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/serial/encodings.h"
#include "sdk/community/device/timing.h"
#include "sdk/core/cloud_services.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

// Period times are compared with this value directly, so they must be on the same scale, seconds
// since the start of 2001.
int64_t SecondsNow2001() {
    return Tolvane::Device::Timing::SecondsSince2001Epoch();
}

CompetitionLeaderboardRewardData CompetitionLeaderboardRewardData::fromRpcData(
    const Wire::RpcCompetitionLeaderboardReward& data) {
    // The values fill the struct in the order its fields are declared. Swapping the two ranks in
    // the declaration would still compile and silently exchange them here.
    return {data.Identifier, data.StartRank, data.EndRank,
            RewardData::Reward::RewardListFromRpcData(data.Reward)};
}

CompetitionLeagueUpdateData CompetitionLeagueUpdateData::fromRpcData(
    const Wire::RpcCompetitionLeagueUpdate& data) {
    return {data.Identifier, data.StartRank, data.EndRank, data.ChangeAmount};
}

auto LeaderboardData::LeaderboardScoreData::fromRpcData(const Wire::RpcLeaderboardScore& data)
    -> LeaderboardScoreData {
    // Without a current user id, no row is marked as the local player's.
    const auto user = Tolvane::Cloud::CloudServices::CurrentUserID();
    return {.UserUniqueIdentifier = data.ID,
            .RealUserName = data.UN,
            .GameUserName = data.GU,
            .CountryCode = data.CC,
            .TablePosition = static_cast<int>(data.RK),
            .Score = data.SC,
            .HasSetAScore = data.CO != 0,
            .IsLocalPlayerScore = user && *user == data.ID};
}

std::shared_ptr<LeaderboardData> LeaderboardData::fromRpcData(
    LeaderboardType type, const Wire::RpcLeaderboardData& data) {
    auto board = std::make_shared<LeaderboardData>();
    board->Type = type;
    board->IsHighToLow = data.HighToLow;
    board->LeaderboardGuid = data.MainName;
    board->LastRefreshTime = data.LastRefreshTime;
    board->LowerScoresAllowed = data.LowerScoresAllowed;
    board->NumberTopScores = data.NumberTopScores;
    board->SplitValue = data.SplitValue;
    if (data.TopScores) {
        for (const Wire::RpcLeaderboardScore& row : *data.TopScores) {
            // The reference is good until the next emplace_back, which may move the rows, so the
            // local player's row is copied out at once. If two rows match, the later one stays; if
            // none does, LocalPlayerScore keeps its defaults.
            const auto& score = board->Scores.emplace_back(LeaderboardScoreData::fromRpcData(row));
            if (score.IsLocalPlayerScore) board->LocalPlayerScore = score;
        }
    }
    return board;
}

int LeaderboardData::SplitValueAsInt() const {
    int value = 0;
    const char* end = SplitValue.data() + SplitValue.size();
    // The whole text has to be used up: "12" gives 12 and "-3" gives -3, but "12a", " 7", "+5", an
    // empty text and a number too large for an int all give 0. A 0 therefore does not tell a real
    // zero from a bad text.
    const auto [stop, error] = std::from_chars(SplitValue.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

// ReadyToBePlayed and GameData keep their defaults, false and none, because the record brings the
// file's name and checksum but not its bytes.
std::shared_ptr<LeagueOpponentData> LeagueOpponentData::fromRpcData(
    const Wire::RpcOppoenentData& data) {
    auto opponent = std::make_shared<LeagueOpponentData>();
    opponent->LeagueGuid = data.LeagueGuid;
    opponent->TimePeriodMD5 = data.TimePeriodMD5;
    opponent->LeagueGameNumber = data.LeagueGameNumber;
    opponent->HomeGame = data.HomeGame;
    opponent->UniqueIdentifier = data.UniqueIdentifier;
    opponent->OpponentName = data.OpponentName;
    opponent->OpponentCountry = data.OpponentCountry;
    opponent->GameDataFilename = data.GameDataFilename;
    opponent->GameDataChecksum = data.GameDataChecksum;
    return opponent;
}

bool LeagueOpponentData::IsValidData() const {
    return !LeagueGuid.empty() && !TimePeriodMD5.empty() && !UniqueIdentifier.empty() &&
           !OpponentName.empty() && !GameDataFilename.empty() && !GameDataChecksum.empty();
}

// League, period and user decide. Game number, home or away and the file are left out, so two
// games against the same user in one period compare equal, even if the team file has changed
// between them.
bool LeagueOpponentData::EqualsOpponent(const LeagueOpponentData* other) const {
    return other && other->LeagueGuid == LeagueGuid && other->TimePeriodMD5 == TimePeriodMD5 &&
           other->UniqueIdentifier == UniqueIdentifier;
}

// The match is exact, including case. An unknown text gives no value, so that each caller picks
// its own fallback: fromRpcData takes NotOptedIn, while the opt-in response leaves the status
// alone.
std::optional<CompetitionData::OptInStatusValue> CompetitionData::StatusFromText(
    const std::string& text) {
    if (text == "WaitingForGameData") return OptInStatusValue::WaitingForData;
    if (text == "ReadyToParticipate") return OptInStatusValue::ReadyToParticipate;
    return std::nullopt;
}

namespace {

// A missing list and an empty one both become no value, so a list that is present holds at least
// one band. The bands keep the server's order.
template <class Band, class Record>
std::optional<std::vector<Band>> BandsOf(const std::optional<std::vector<Record>>& records) {
    if (!records || records->empty()) return std::nullopt;
    std::vector<Band> bands;
    for (const Record& record : *records) bands.push_back(Band::fromRpcData(record));
    return bands;
}

// Bad input ends in two ways: text that is not base64 throws, which makes the whole competition
// fail to build, while decoded bytes that form no valid pattern cost a warning and leave the
// competition without a filter.
std::optional<Engine::Regex> FilterOf(const std::string& base64) {
    if (base64.empty()) return std::nullopt;
    const auto bytes = Engine::FromBase64(base64);
    if (!bytes) throw std::invalid_argument("The profanity filter is not base64.");
    Engine::Regex pattern(std::string(bytes->begin(), bytes->end()));
    if (pattern.IsValid()) return pattern;
    Engine::Log::Warning("The competition's profanity filter is not a usable pattern");
    return std::nullopt;
}

}  // namespace

std::shared_ptr<CompetitionData> CompetitionData::fromRpcData(
    const Wire::RpcCompetitionConfig& data) {
    auto competition = std::make_shared<CompetitionData>();
    CompetitionData& c = *competition;
    c._competitionUniqueIdentifier = data.CompetitionUnqiueIdentifier;
    c._lastRefreshTime = data.LastRefreshTime;
    c._profanityFilterRegex = FilterOf(data.ProfanityFilterBase64);
    // The three period lists run in parallel: entry 2 of the MD5s, start times and end times
    // describes the same period. Keep the order the same in all of them.
    c._timePeriodMD5s = {data.TimePeriod0MD5, data.TimePeriod1MD5, data.TimePeriod2MD5,
                         data.TimePeriod3MD5};
    c._timePeriodStartTimes = {data.TimePeriod0StartTime, data.TimePeriod1StartTime,
                               data.TimePeriod2StartTime, data.TimePeriod3StartTime};
    c._timePeriodEndTimes = {data.TimePeriod0EndTime, data.TimePeriod1EndTime,
                             data.TimePeriod2EndTime, data.TimePeriod3EndTime};
    c._optInStatus = StatusFromText(data.OptInStatus).value_or(OptInStatusValue::NotOptedIn);
    // Without a list the user counts as active in no period, and UserActiveInPreviousPeriod
    // answers false.
    c._periodsOfActivity = data.PeriodsOfActivity.value_or(std::vector<std::string>{});
    c._currentTier = data.CurrentTier;
    c._currentCountryCode = data.CurrentCountryCode;
    c._currentCountryName = data.CurrentCountryName;
    c._currentExperienceLevel = data.CurrentExperienceLevel;
    c._globalLeaderboardEnabled = data.GlobalLeaderboardEnabled;
    c._friendsLeaderboardEnabled = data.FriendsLeaderboardEnabled;
    c._countryLeaderboardEnabled = data.CountryLeaderboardEnabled;
    c._tierLeaderboardEnabled = data.TierLeaderboardEnabled;
    c._clanLeaderboardEnabled = data.ClanLeaderboardEnabled;
    // The record's TierLeague fields feed the league members here, as do its size and rewards
    // below; its TierLeaderboard fields are a separate board.
    c._leagueLeaderboardEnabled = data.TierLeagueEnabled;
    c._tierLeaderboardSize = data.TierLeaderboardSize;
    c._countryLeaderboardSize = data.CountryLeaderboardSize;
    c._leagueLeaderboardSize = data.TierLeagueSize;
    c._tierUpdatedAutomatically = data.TierUpdatedAutomatically;
    c._gameConfigurationJson = data.GameConfigJson;
    c._globalLeaderboardRewards =
        BandsOf<CompetitionLeaderboardRewardData>(data.GlobalLeaderboardRewards);
    c._countryLeaderboardRewards =
        BandsOf<CompetitionLeaderboardRewardData>(data.CountryLeaderboardRewards);
    c._tierLeaderboardRewards =
        BandsOf<CompetitionLeaderboardRewardData>(data.TierLeaderboardRewards);
    c._leagueLeaderboardRewards = BandsOf<CompetitionLeaderboardRewardData>(data.TierLeagueRewards);
    c._tierLeagueUpdates = BandsOf<CompetitionLeagueUpdateData>(data.TierLeagueUpdates);
    return competition;
}

// A period includes its start but not its end. With periods 0-90 and 100-190 first in the list,
// time 95 lies in the gap: period 0 has begun but is over, period 1 has not begun, so the answer
// is 0. At time 100 it is 1. The fallback takes the highest index that has begun, which is the
// latest period because they are in time order.
int CompetitionData::GetCurrentTimePeriodIndex() const {
    const int64_t now = SecondsNow2001();
    int begun = -1;
    for (int i = 0; i < kNumberTimePeriods; ++i) {
        if (_timePeriodStartTimes[i] <= now && now < _timePeriodEndTimes[i]) return i;
        if (_timePeriodStartTimes[i] <= now) begun = i;
    }
    return begun;
}

// Before the first period the current index is -1, so the next is 0. When the last one, 3, is
// current, the sum is 4 and the answer is -1.
int CompetitionData::GetNextTimePeriodIndex() const {
    const int next = GetCurrentTimePeriodIndex() + 1;
    return next < kNumberTimePeriods ? next : -1;
}

// Both 0 and -1 as the current index give -1 here.
int CompetitionData::GetPreviousTimePeriodIndex() const {
    const int previous = GetCurrentTimePeriodIndex() - 1;
    return previous >= 0 ? previous : -1;
}

int64_t CompetitionData::GetTimePeriodStart(int index) const {
    return index >= 0 && index < kNumberTimePeriods ? _timePeriodStartTimes[index] : 0;
}

int64_t CompetitionData::GetTimePeriodEnd(int index) const {
    return index >= 0 && index < kNumberTimePeriods ? _timePeriodEndTimes[index] : 0;
}

const std::string& CompetitionData::GetTimePeriodMD5(int index) const {
    // Static, because a reference is returned and has to outlive the call. The text is not empty,
    // so a missing period cannot be found by testing for an empty MD5.
    static const std::string kNone = "<none>";
    return index >= 0 && index < kNumberTimePeriods ? _timePeriodMD5s[index] : kNone;
}

int64_t CompetitionData::SecondsUntilEndOfCurrent() const {
    // The clock is read twice, once to find the period and once here. If the period ends between
    // the two, the difference turns negative and is cut to 0, as it is in the gap after a period.
    return std::max<int64_t>(0, CurrentPeriodEndTime() - SecondsNow2001());
}

bool CompetitionData::HasCurrentStarted() const {
    return SecondsNow2001() >= CurrentPeriodStartTime();
}

// True in the gap after a period, since the index stays on the ended period until the next one
// begins.
bool CompetitionData::HasCurrentEnded() const {
    return SecondsNow2001() >= CurrentPeriodEndTime();
}

int64_t CompetitionData::NextPeriodStartTime() const {
    return GetTimePeriodStart(GetNextTimePeriodIndex());
}

int64_t CompetitionData::NextPeriodEndTime() const {
    return GetTimePeriodEnd(GetNextTimePeriodIndex());
}

// Also 0 when there is no next period: its start then reads as 0, and the difference is negative.
// Check GetNextTimePeriodIndex to tell this from a period about to begin.
int64_t CompetitionData::SecondsUntilStartOfNext() const {
    return std::max<int64_t>(0, NextPeriodStartTime() - SecondsNow2001());
}

bool CompetitionData::UserActiveInPreviousPeriod() const {
    return std::ranges::find(_periodsOfActivity, PreviousTimePeriodMD5()) !=
           _periodsOfActivity.end();
}

// Looks at the last period's start rather than its end, so the refresh falls due while that period
// is still running. If it starts at 1000, this is true from 1005 on.
bool CompetitionData::TimeToRefreshConfig() const {
    return SecondsNow2001() - kConfigRefreshDelaySeconds >=
           _timePeriodStartTimes[kNumberTimePeriods - 1];
}

void CompetitionData::HandleRpcResponseSuccessfulOptedIn(const std::string& newOptInStatus) {
    // A text that StatusFromText does not know leaves the status as it was, so a pending opt-in
    // stays pending.
    if (const auto status = StatusFromText(newOptInStatus)) _optInStatus = *status;
}

bool CompetitionData::AnyLeaderboardEnabled() const {
    return _globalLeaderboardEnabled || _friendsLeaderboardEnabled || _countryLeaderboardEnabled ||
           _tierLeaderboardEnabled || _clanLeaderboardEnabled || _leagueLeaderboardEnabled;
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
