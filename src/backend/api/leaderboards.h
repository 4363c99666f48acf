#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

Handle cloudServices_getSingleLeaderboard(Utf8 name);
Handle cloudServices_getCollectionLeaderboard(Utf8 name, Utf8 subName);

// A score shows at once on this device, and reaches the others when there is a connection.
void jxCloudLeaderboard_setScore(Handle board, double score, int64_t context);
void jxCloudLeaderboard_incrementScore(Handle board, double increment, int64_t context);
StringHandle jxCloudLeaderboard_getName(Handle board);
StringHandle jxCloudLeaderboard_getSubName(Handle board);
Bool jxCloudLeaderboard_isSingle(Handle board);
Bool jxCloudLeaderboard_isCollection(Handle board);
int32_t jxCloudLeaderboard_getGlobalTopScoreCount(Handle board);
int32_t jxCloudLeaderboard_getGlobalScoreCountAboveAndBelow(Handle board);
Handle jxCloudLeaderboard_getMyGlobalScore(Handle board);
Handle jxCloudLeaderboard_getMyFriendsScore(Handle board);
/// The top of the table and the rows around the user's.
Handle* jxCloudLeaderboard_getGlobalScoresR(Handle board, int32_t* length);
Handle* jxCloudLeaderboard_getFriendsScoresR(Handle board, int32_t* length);

double jxCloudLeaderboardScore_getScore(Handle score);
int64_t jxCloudLeaderboardScore_getRank(Handle score);
int64_t jxCloudLeaderboardScore_getContext(Handle score);
StringHandle jxCloudLeaderboardScore_getUserID(Handle score);
StringHandle jxCloudLeaderboardScore_getUserName(Handle score);
Bool jxCloudLeaderboardScore_isCurrentUserScore(Handle score);
Bool jxCloudLeaderboardScore_isSentToServer(Handle score);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
