/*
 * Lists the fields of the competition messages for the engine's type table, pairing each wire name
 * with the member that holds it. Rows stand in the same order as the members in the header, so a
 * change to a struct has to be made in both places. Records that are nested in others come first
 * (rewards, league updates, board rows, opponents), then the requests, each followed by its answer
 * where that has a type of its own. There is no logic here; checking what arrives is left to
 * whoever reads the messages.
 */
#include "online/rpc/cs_recurring_rankings.h"

#include "engine/core/type_table.h"

namespace Cloud::Rpc::CSRecurringRankings {

// Type decides how ID is to be looked up: the same text is a currency name under "Currency" and an
// item name under "Item".
ENGINE_TYPE(RpcEconomyRewardContent)
    .Field("Type", &RpcEconomyRewardContent::Type)
    .Field("ID", &RpcEconomyRewardContent::ID)
    .Field("Amount", &RpcEconomyRewardContent::Amount);

// Compare Version with kEconomyRewardVersion before reading Contents. A reward that arrives
// without a version reads as 0, which does not match 3.
ENGINE_TYPE(RpcEconomyReward)
    .Field("Version", &RpcEconomyReward::Version)
    .Field("Contents", &RpcEconomyReward::Contents);

// Ranks here count from 0 while the rows of a board count from 1, so take 1 off a row's rank
// before comparing. StartRank 0 with EndRank 2 means the rows ranked 1 to 3. Reward may be absent
// even when the rank range is there.
ENGINE_TYPE(RpcCompetitionLeaderboardReward)
    .Field("Identifier", &RpcCompetitionLeaderboardReward::Identifier)
    .Field("StartRank", &RpcCompetitionLeaderboardReward::StartRank)
    .Field("EndRank", &RpcCompetitionLeaderboardReward::EndRank)
    .Field("Reward", &RpcCompetitionLeaderboardReward::Reward);

// Uses the same ranks from 0 as the rewards. A ChangeAmount of -1 takes a user from tier 5 to tier
// 4, and a missing one reads as 0, which leaves the tier as it was.
ENGINE_TYPE(RpcCompetitionLeagueUpdate)
    .Field("Identifier", &RpcCompetitionLeagueUpdate::Identifier)
    .Field("StartRank", &RpcCompetitionLeagueUpdate::StartRank)
    .Field("EndRank", &RpcCompetitionLeagueUpdate::EndRank)
    .Field("ChangeAmount", &RpcCompetitionLeagueUpdate::ChangeAmount);

// "CompetitionUnqiueIdentifier" has to keep its spelling, as the text is what travels; the other
// messages say CompetitionIdentifier. Add 978307200 to a time to get Unix seconds: 86400 here is
// 2001-01-02, or 978393600 in Unix time. As signed 32-bit seconds the times reach into January
// 2069. The four periods are separate numbered fields, not a list, so code that walks them must
// name each one. The reward and update lists are optional and need a check before use, whatever
// the enabled flags say.
ENGINE_TYPE(RpcCompetitionConfig)
    .Field("CompetitionUnqiueIdentifier", &RpcCompetitionConfig::CompetitionUnqiueIdentifier)
    .Field("LastRefreshTime", &RpcCompetitionConfig::LastRefreshTime)
    .Field("ProfanityFilterBase64", &RpcCompetitionConfig::ProfanityFilterBase64)
    .Field("OptInStatus", &RpcCompetitionConfig::OptInStatus)
    .Field("CurrentTier", &RpcCompetitionConfig::CurrentTier)
    .Field("CurrentCountryCode", &RpcCompetitionConfig::CurrentCountryCode)
    .Field("CurrentCountryName", &RpcCompetitionConfig::CurrentCountryName)
    .Field("CurrentExperienceLevel", &RpcCompetitionConfig::CurrentExperienceLevel)
    .Field("GlobalLeaderboardEnabled", &RpcCompetitionConfig::GlobalLeaderboardEnabled)
    .Field("FriendsLeaderboardEnabled", &RpcCompetitionConfig::FriendsLeaderboardEnabled)
    .Field("CountryLeaderboardEnabled", &RpcCompetitionConfig::CountryLeaderboardEnabled)
    .Field("TierLeaderboardEnabled", &RpcCompetitionConfig::TierLeaderboardEnabled)
    .Field("ClanLeaderboardEnabled", &RpcCompetitionConfig::ClanLeaderboardEnabled)
    .Field("TierLeagueEnabled", &RpcCompetitionConfig::TierLeagueEnabled)
    .Field("GlobalLeaderboardRewards", &RpcCompetitionConfig::GlobalLeaderboardRewards)
    .Field("TierLeaderboardRewards", &RpcCompetitionConfig::TierLeaderboardRewards)
    .Field("CountryLeaderboardRewards", &RpcCompetitionConfig::CountryLeaderboardRewards)
    .Field("TierLeagueRewards", &RpcCompetitionConfig::TierLeagueRewards)
    .Field("TierLeagueSize", &RpcCompetitionConfig::TierLeagueSize)
    .Field("CountryLeaderboardSize", &RpcCompetitionConfig::CountryLeaderboardSize)
    .Field("TierLeaderboardSize", &RpcCompetitionConfig::TierLeaderboardSize)
    .Field("TierUpdatedAutomatically", &RpcCompetitionConfig::TierUpdatedAutomatically)
    .Field("TierLeagueUpdates", &RpcCompetitionConfig::TierLeagueUpdates)
    .Field("TimePeriod0MD5", &RpcCompetitionConfig::TimePeriod0MD5)
    .Field("TimePeriod0StartTime", &RpcCompetitionConfig::TimePeriod0StartTime)
    .Field("TimePeriod0EndTime", &RpcCompetitionConfig::TimePeriod0EndTime)
    .Field("TimePeriod1MD5", &RpcCompetitionConfig::TimePeriod1MD5)
    .Field("TimePeriod1StartTime", &RpcCompetitionConfig::TimePeriod1StartTime)
    .Field("TimePeriod1EndTime", &RpcCompetitionConfig::TimePeriod1EndTime)
    .Field("TimePeriod2MD5", &RpcCompetitionConfig::TimePeriod2MD5)
    .Field("TimePeriod2StartTime", &RpcCompetitionConfig::TimePeriod2StartTime)
    .Field("TimePeriod2EndTime", &RpcCompetitionConfig::TimePeriod2EndTime)
    .Field("TimePeriod3MD5", &RpcCompetitionConfig::TimePeriod3MD5)
    .Field("TimePeriod3StartTime", &RpcCompetitionConfig::TimePeriod3StartTime)
    .Field("TimePeriod3EndTime", &RpcCompetitionConfig::TimePeriod3EndTime)
    .Field("PeriodsOfActivity", &RpcCompetitionConfig::PeriodsOfActivity)
    .Field("GameConfigJson", &RpcCompetitionConfig::GameConfigJson);

// The two-letter names are the wire keys themselves, so a clearer member name would still need the
// short text here. SC is a float, whereas RK and CO are 64-bit integers.
ENGINE_TYPE(RpcLeaderboardScore)
    .Field("ID", &RpcLeaderboardScore::ID)
    .Field("UN", &RpcLeaderboardScore::UN)
    .Field("GU", &RpcLeaderboardScore::GU)
    .Field("CC", &RpcLeaderboardScore::CC)
    .Field("SC", &RpcLeaderboardScore::SC)
    .Field("RK", &RpcLeaderboardScore::RK)
    .Field("CO", &RpcLeaderboardScore::CO);

// RpcLeaderboardData::IsValid looks for both the record and TopScores. A board with an empty list
// passes it, so code that takes the first row must still check for one. SplitValue is text even
// when it holds a number: tier 4 comes as "4".
ENGINE_TYPE(RpcLeaderboardData)
    .Field("HighToLow", &RpcLeaderboardData::HighToLow)
    .Field("MainName", &RpcLeaderboardData::MainName)
    .Field("LastRefreshTime", &RpcLeaderboardData::LastRefreshTime)
    .Field("LowerScoresAllowed", &RpcLeaderboardData::LowerScoresAllowed)
    .Field("NumberTopScores", &RpcLeaderboardData::NumberTopScores)
    .Field("ScoresAboveAndBelow", &RpcLeaderboardData::ScoresAboveAndBelow)
    .Field("SplitValue", &RpcLeaderboardData::SplitValue)
    .Field("TopScores", &RpcLeaderboardData::TopScores);

// LeagueGuid, TimePeriodMD5 and LeagueGameNumber appear under the same names in
// RpcRequestSetLeagueOpponentScore, which reports a result. Compare GameDataChecksum with a
// lower-case digest, since "AB" and "ab" differ as text though they are the same byte.
ENGINE_TYPE(RpcOppoenentData)
    .Field("LeagueGuid", &RpcOppoenentData::LeagueGuid)
    .Field("TimePeriodMD5", &RpcOppoenentData::TimePeriodMD5)
    .Field("LeagueGameNumber", &RpcOppoenentData::LeagueGameNumber)
    .Field("HomeGame", &RpcOppoenentData::HomeGame)
    .Field("UniqueIdentifier", &RpcOppoenentData::UniqueIdentifier)
    .Field("OpponentName", &RpcOppoenentData::OpponentName)
    .Field("OpponentCountry", &RpcOppoenentData::OpponentCountry)
    .Field("GameDataFilename", &RpcOppoenentData::GameDataFilename)
    .Field("GameDataChecksum", &RpcOppoenentData::GameDataChecksum);

// Has no fields: the request names no competition, and the answer is a list of them.
ENGINE_TYPE(RpcRequestGetCompetitionsConfig);

// Absent Competitions and an empty list are different answers, so test the optional before looping
// over it. A reply without Success reads as unsuccessful.
ENGINE_TYPE(RpcResponseGetCompetitionsConfig)
    .Field("Success", &RpcResponseGetCompetitionsConfig::Success)
    .Field("Competitions", &RpcResponseGetCompetitionsConfig::Competitions);

// Both initial values start at 0 in the struct, so a caller that leaves them unset asks for tier 0
// and level 0.
ENGINE_TYPE(RpcRequestOptUserIntoCompetition)
    .Field("CompetitionIdentifier", &RpcRequestOptUserIntoCompetition::CompetitionIdentifier)
    .Field("InitialTier", &RpcRequestOptUserIntoCompetition::InitialTier)
    .Field("InitialExperienceLevel", &RpcRequestOptUserIntoCompetition::InitialExperienceLevel);

// A CurrentTier of 0 may be a real tier or a missing number, and the value alone cannot tell
// which; the same goes for CurrentExperienceLevel. HasTierAndExperience travels beside them as a
// separate flag.
ENGINE_TYPE(RpcResponseOptUserIntoCompetition)
    .Field("Success", &RpcResponseOptUserIntoCompetition::Success)
    .Field("OptInStatus", &RpcResponseOptUserIntoCompetition::OptInStatus)
    .Field("CompetitionIdentifier", &RpcResponseOptUserIntoCompetition::CompetitionIdentifier)
    .Field("HasTierAndExperience", &RpcResponseOptUserIntoCompetition::HasTierAndExperience)
    .Field("CurrentTier", &RpcResponseOptUserIntoCompetition::CurrentTier)
    .Field("CurrentExperienceLevel", &RpcResponseOptUserIntoCompetition::CurrentExperienceLevel);

// The request says Tier where its answer says CurrentTier, so the two names cannot be swapped.
ENGINE_TYPE(RpcRequestSetUserTier)
    .Field("CompetitionIdentifier", &RpcRequestSetUserTier::CompetitionIdentifier)
    .Field("Tier", &RpcRequestSetUserTier::Tier);

// Take the tier from CurrentTier after checking Success, because a missing number would read as
// tier 0.
ENGINE_TYPE(RpcResponseSetUserTier)
    .Field("Success", &RpcResponseSetUserTier::Success)
    .Field("CompetitionIdentifier", &RpcResponseSetUserTier::CompetitionIdentifier)
    .Field("CurrentTier", &RpcResponseSetUserTier::CurrentTier);

// Built like the tier request, with ExperienceLevel in place of Tier.
ENGINE_TYPE(RpcRequestSetUserExperienceLevel)
    .Field("CompetitionIdentifier", &RpcRequestSetUserExperienceLevel::CompetitionIdentifier)
    .Field("ExperienceLevel", &RpcRequestSetUserExperienceLevel::ExperienceLevel);

// As with the tier, a level of 0 counts only once Success has been checked.
ENGINE_TYPE(RpcResponseSetUserExperienceLevel)
    .Field("Success", &RpcResponseSetUserExperienceLevel::Success)
    .Field("CompetitionIdentifier", &RpcResponseSetUserExperienceLevel::CompetitionIdentifier)
    .Field("CurrentExperienceLevel", &RpcResponseSetUserExperienceLevel::CurrentExperienceLevel);

// One competition per request; the answer brings its boards together.
ENGINE_TYPE(RpcRequestGetLeaderboardData)
    .Field("CompetitionIdentifier", &RpcRequestGetLeaderboardData::CompetitionIdentifier);

// Holds four boards for one period and the same four for the period before, each set with its own
// MD5. Any board may be absent, so each needs its own IsValid check. There is no friends or clan
// board here, although the configuration has flags for both. RpcResponseSetUserLeaderboardScore is
// an alias of this type, so these rows describe the answer to a score too.
ENGINE_TYPE(RpcResponseGetLeaderboardData)
    .Field("Success", &RpcResponseGetLeaderboardData::Success)
    .Field("CompetitionIdentifier", &RpcResponseGetLeaderboardData::CompetitionIdentifier)
    .Field("TimePeriodMD5", &RpcResponseGetLeaderboardData::TimePeriodMD5)
    .Field("PreviousTimePeriodMD5", &RpcResponseGetLeaderboardData::PreviousTimePeriodMD5)
    .Field("GlobalLeaderboard", &RpcResponseGetLeaderboardData::GlobalLeaderboard)
    .Field("CountryLeaderboard", &RpcResponseGetLeaderboardData::CountryLeaderboard)
    .Field("TierLeaderboard", &RpcResponseGetLeaderboardData::TierLeaderboard)
    .Field("TierLeagueLeaderboard", &RpcResponseGetLeaderboardData::TierLeagueLeaderboard)
    .Field("PreviousGlobalLeaderboard", &RpcResponseGetLeaderboardData::PreviousGlobalLeaderboard)
    .Field("PreviousCountryLeaderboard", &RpcResponseGetLeaderboardData::PreviousCountryLeaderboard)
    .Field("PreviousTierLeaderboard", &RpcResponseGetLeaderboardData::PreviousTierLeaderboard)
    .Field("PreviousTierLeagueLeaderboard",
           &RpcResponseGetLeaderboardData::PreviousTierLeagueLeaderboard);

// With 10 on the board, a Score of 4 leaves 4 under "Set" and 14 under "Inc". UpdateMethod starts
// empty, so the sender has to fill it in. Score is a float and holds whole numbers exactly only up
// to 16777216. No answer is listed after this request because its type is an alias already covered
// above.
ENGINE_TYPE(RpcRequestSetUserLeaderboardScore)
    .Field("CompetitionIdentifier", &RpcRequestSetUserLeaderboardScore::CompetitionIdentifier)
    .Field("Score", &RpcRequestSetUserLeaderboardScore::Score)
    .Field("Context", &RpcRequestSetUserLeaderboardScore::Context)
    .Field("UpdateMethod", &RpcRequestSetUserLeaderboardScore::UpdateMethod);

// Carries the file's name and MD5, not its bytes.
ENGINE_TYPE(RpcRequestSetNewDataAvailable)
    .Field("CompetitionIdentifier", &RpcRequestSetNewDataAvailable::CompetitionIdentifier)
    .Field("Filename", &RpcRequestSetNewDataAvailable::Filename)
    .Field("FileMD5Checksum", &RpcRequestSetNewDataAvailable::FileMD5Checksum);

// OptInStatus comes back here as it does in the opt-in answer and the configuration, so a client
// that stores it has three places to update it from.
ENGINE_TYPE(RpcResponseSetNewDataAvailable)
    .Field("Success", &RpcResponseSetNewDataAvailable::Success)
    .Field("OptInStatus", &RpcResponseSetNewDataAvailable::OptInStatus)
    .Field("CompetitionIdentifier", &RpcResponseSetNewDataAvailable::CompetitionIdentifier);

// Names only the competition; the period and the game number come back in the answer.
ENGINE_TYPE(RpcRequestGetNextLeagueOpponents)
    .Field("CompetitionIdentifier", &RpcRequestGetNextLeagueOpponents::CompetitionIdentifier);

// TimePeriodMD5 stands both here and in each opponent. Opponents may be absent, which is not the
// same as an empty list.
ENGINE_TYPE(RpcResponseGetNextLeagueOpponents)
    .Field("Success", &RpcResponseGetNextLeagueOpponents::Success)
    .Field("CompetitionIdentifier", &RpcResponseGetNextLeagueOpponents::CompetitionIdentifier)
    .Field("TimePeriodMD5", &RpcResponseGetNextLeagueOpponents::TimePeriodMD5)
    .Field("LeagueNextGameNumber", &RpcResponseGetNextLeagueOpponents::LeagueNextGameNumber)
    .Field("Opponents", &RpcResponseGetNextLeagueOpponents::Opponents);

// Sent with kRpcMethodSetLeagueOpponentsResult, whose wire name says "Result" where this type says
// "Score". Points are 32-bit integers, unlike the float of a board score.
ENGINE_TYPE(RpcRequestSetLeagueOpponentScore)
    .Field("CompetitionIdentifier", &RpcRequestSetLeagueOpponentScore::CompetitionIdentifier)
    .Field("TimePeriodMD5", &RpcRequestSetLeagueOpponentScore::TimePeriodMD5)
    .Field("LeagueGuid", &RpcRequestSetLeagueOpponentScore::LeagueGuid)
    .Field("LeagueGameNumber", &RpcRequestSetLeagueOpponentScore::LeagueGameNumber)
    .Field("OpponentID", &RpcRequestSetLeagueOpponentScore::OpponentID)
    .Field("UserPoints", &RpcRequestSetLeagueOpponentScore::UserPoints)
    .Field("OpponentPoints", &RpcRequestSetLeagueOpponentScore::OpponentPoints);

// Has the LeagueNextGameNumber and Opponents of RpcResponseGetNextLeagueOpponents plus the league
// board, so one reply can serve both the table and the next games.
ENGINE_TYPE(RpcResponseSetLeagueOpponentScore)
    .Field("Success", &RpcResponseSetLeagueOpponentScore::Success)
    .Field("CompetitionIdentifier", &RpcResponseSetLeagueOpponentScore::CompetitionIdentifier)
    .Field("TimePeriodMD5", &RpcResponseSetLeagueOpponentScore::TimePeriodMD5)
    .Field("TierLeagueLeaderboard", &RpcResponseSetLeagueOpponentScore::TierLeagueLeaderboard)
    .Field("LeagueNextGameNumber", &RpcResponseSetLeagueOpponentScore::LeagueNextGameNumber)
    .Field("Opponents", &RpcResponseSetLeagueOpponentScore::Opponents);

}  // namespace Cloud::Rpc::CSRecurringRankings
