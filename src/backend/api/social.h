#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

enum class ServiceType : int32_t {
    Null,
    GameCenter,
    GooglePlayServices,
    Gree,
    AmazonGameCircle,
    Facebook,
    Twitter,
    Local
};
inline constexpr int32_t kServiceTypeCount = 8;
enum class AuthenticationStatus : int32_t { NotAuthenticated, Authenticating, Authenticated };

#pragma GCC visibility push(default)
extern "C" {

// `ids` holds one block of `count` entries for each service type; an entry may be null.
void vqSocialServices_setupLeaderboards(int32_t count, const Utf8* names, const Utf8* ids);
void vqSocialServices_setupAchievements(int32_t count, const Utf8* names, const Utf8* ids);
void vqSocialServices_initialise();

ServiceType vqSocialServices_getPrimaryChallengeService();
ServiceType vqSocialServices_getPrimaryDemographicsService();
ServiceType vqSocialServices_getPrimaryFriendsService();
ServiceType vqSocialServices_getPrimaryPostingService();
ServiceType vqSocialServices_getPrimaryScoresService();
ServiceType vqSocialServices_getPrimaryVoiceChatService();

/// After the user has signed out, only a sign-in that the user asked for succeeds.
void vqSocialServices_authenticateForService(ServiceType service, Bool userInitiated);
void vqSocialServices_unauthenticateForService(ServiceType service);
AuthenticationStatus vqSocialServices_getAuthenticationState(ServiceType service);
StringHandle vqSocialServices_getHashedUserIDR(ServiceType service);
StringHandle vqSocialServices_getDisplayNameR(ServiceType service);

// Scores and achievements. A name without an id on the service is ignored. Neither ever falls.
Handle jxSocialScores_getSocialScores(ServiceType service);
void jxSocialScores_setScore(Handle scores, Utf8 leaderboard, int32_t score, int64_t context);
int32_t jxSocialScores_getScore(Handle scores, Utf8 leaderboard);
int32_t jxSocialScores_getRank(Handle scores, Utf8 leaderboard);
int64_t jxSocialScores_getContext(Handle scores, Utf8 leaderboard);
/// Calls back with a table that is valid during the callback, or with null.
void jxSocialScores_requestScoreTable(ServiceType service, Utf8 leaderboard, int32_t firstRow,
                                      int32_t rows, CallbackId callback);
int32_t jxScoreTable_getRowCount(Handle table);
Bool jxScoreTable_getRow(Handle table, int32_t row, int32_t* rank, uint64_t* score,
                         uint64_t* context, StringHandle* playerName);
int32_t jxSocialScores_getAchievement(Handle scores, Utf8 achievement);
void jxSocialScores_setAchievement(Handle scores, Utf8 achievement, int32_t percent);
void jxSocialScores_displayLeaderboard(Handle scores, Utf8 leaderboard);
void jxSocialScores_displayLeaderboards(Handle scores);
void jxSocialScores_displayAchievements(Handle scores);

// Friends. The base list holds those of the service and then those of the cloud.
Handle jxSocialFriends_getSocialFriends(ServiceType service);
int32_t jxSocialFriends_getBaseFriendCount();
Handle jxSocialFriends_getBaseFriend(int32_t index);
int32_t jxSocialFriends_getFriendCount(Handle friends);
Handle jxSocialFriends_getFriend(Handle friends, int32_t index);
Handle jxSocialFriends_getMyProfileImageR(Handle friends, int32_t width, int32_t height);
void jxSocialFriends_requestMyProfileImage(Handle friends, int32_t width, int32_t height,
                                           CallbackId callback);
Utf8 jxSocialFriend_getUserID(Handle person);
Utf8 jxSocialFriend_getUserName(Handle person);
Handle jxSocialFriend_getSummaryStatus(Handle person);
Bool jxSocialFriend_isGameFriend(Handle person);
int32_t jxSocialFriend_getMappingCount(Handle person);
Handle jxSocialFriend_getFriendMappingByService(Handle person, ServiceType service);
Handle jxSocialFriend_getFriendMappingByIndex(Handle person, int32_t index);
// These two take the mapping, not the friend.
Handle jxSocialFriend_getProfileImageR(Handle mapping, int32_t width, int32_t height);
void jxSocialFriend_requestProfileImage(Handle mapping, int32_t width, int32_t height,
                                        CallbackId callback);
ServiceType jxSocialFriendMapping_getServiceType(Handle mapping);
Utf8 jxSocialFriendMapping_getSocialID(Handle mapping);
Utf8 jxSocialFriendMapping_getName(Handle mapping);
Utf8 jxSocialFriendMapping_getSocialHash(Handle mapping);

// Posts and invitations go to "outbox.log".
Handle jxSocialPosting_getSocialPosting(ServiceType service);
void jxSocialPosting_publish(Handle posting, Utf8 name, Utf8 link, Utf8 caption, Utf8 pictureURL,
                             Utf8 description);
Bool jxSocialPosting_canTakeScreenshots(Handle posting);
void jxSocialPosting_captureScreenshot(Handle posting);
void jxSocialPosting_publishScreenshot(Handle posting, Utf8 comment);
Handle jxSocialChallenge_getSocialChallenge(ServiceType service);
void jxSocialChallenge_sendInviteToFriends(Handle challenge, Utf8 message, Utf8 title);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
