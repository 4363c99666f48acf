/*
 * Answers a game's calls about scores, achievements, posting and challenges from one local service
 * kept on the device. A service type is turned into a token, and calls made with that token go
 * through `Enter`, which supplies the device whose `social` member holds the state they share.
 * Score and achievement calls read or change that state, while posts, invitations and screenshots
 * end as lines in a journal in the device's folder. The primary-service calls name the local
 * service only after initialisation, and a score table has rows only for a signed-in player and a
 * leaderboard that the setup call has mapped.
 */
#include <fmt/format.h>

#include "backend/api/social.h"
#include "backend/library.h"
#include "backend/store/files.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Standing = LocalService::Standing;

// Holds its own copies of the standings, so a table that the game keeps does not change when later
// scores are submitted.
struct ScoreTable final : Object {
    std::vector<Standing> rows;
};

/// Null for every service type but the local one.
Handle ServiceToken(ServiceType type, std::string_view kind) {
    return type == ServiceType::Local ? TokenFor(Kind::SocialService, kind) : nullptr;
}

// The token's kind is checked but its id is dropped, so a handle made for "posting" reaches the
// same service as one made for "scores".
template <class Body>
auto WithService(Handle service, Body body) {
    return Enter(service, Kind::SocialService,
                 [&](Device& device, const Token&) { return body(device.social); });
}

// For calls that name a type instead of passing a handle. The "scores" token merely gets them
// through the check above; any other type gives a null handle.
template <class Body>
auto WithService(ServiceType type, Body body) {
    return WithService(ServiceToken(type, "scores"), body);
}

// Shared by the primary-service calls that the local service can answer. The functions that take a
// service type do not test this flag themselves.
ServiceType Primary() {
    return Enter([](Device& device) {
        return device.social.initialised ? ServiceType::Local : ServiceType::Null;
    });
}

// `ids` is one flat array with `count` entries for each service type, one service after another.
// With a count of 3, row 1 of a service whose value is 2 is at 2 * 3 + 1 = 7. The widening to 64
// bits comes before the multiplication, so a large count cannot overflow the index.
void Map(std::vector<LocalService::Mapping> LocalService::* table, int32_t count, const Utf8* names,
         const Utf8* ids) {
    // Each setup replaces the whole table. Clearing comes first, so null arrays or a count of zero
    // leave it empty.
    Enter([&](Device& device) {
        (device.social.*table).clear();
        for (int32_t row = 0; names && ids && row < count; ++row) {
            const Utf8 id = ids[static_cast<int64_t>(ServiceType::Local) * count + row];
            // A null id means that the entry does not exist on the local service; it is skipped
            // and does not end the loop.
            if (id) (device.social.*table).push_back({TextOf(names[row]), id});
        }
    });
}

// Score, rank and context all come from the player's own row among the standings. Without such a
// row a default `Standing` supplies the value, so the getters have no separate sign of failure.
Standing PlayerStanding(Handle scores, Utf8 leaderboard) {
    const auto standings = WithService(
        scores, [&](LocalService& service) { return service.Standings(TextOf(leaderboard)); });
    const auto player = std::ranges::find_if(standings, &Standing::isPlayer);
    return player == standings.end() ? Standing() : *player;
}

// Writes one journal line, and nothing while the player is signed out. Callers format free text
// with `{:?}`, which quotes and escapes it, so a line break inside a message cannot split an entry
// in two.
void Post(Handle service, const std::string& line) {
    Enter(service, Kind::SocialService, [&](Device& device, const Token&) {
        if (device.social.IsSignedIn())
            AppendToJournal(device.context.folder / "outbox.log", device.context.Now(), line);
    });
}

bool IsSignedIn(ServiceType type) {
    return vqSocialServices_getAuthenticationState(type) == AuthenticationStatus::Authenticated;
}

}  // namespace

void vqSocialServices_setupLeaderboards(int32_t count, const Utf8* names, const Utf8* ids) {
    Map(&LocalService::leaderboards, count, names, ids);
}
void vqSocialServices_setupAchievements(int32_t count, const Utf8* names, const Utf8* ids) {
    Map(&LocalService::achievements, count, names, ids);
}
void vqSocialServices_initialise() {
    Enter([](Device& device) { device.social.initialised = true; });
}

ServiceType vqSocialServices_getPrimaryChallengeService() {
    return Primary();
}
ServiceType vqSocialServices_getPrimaryFriendsService() {
    return Primary();
}
ServiceType vqSocialServices_getPrimaryPostingService() {
    return Primary();
}
ServiceType vqSocialServices_getPrimaryScoresService() {
    return Primary();
}

// The local service offers neither of these.
ServiceType vqSocialServices_getPrimaryDemographicsService() {
    return ServiceType::Null;
}
ServiceType vqSocialServices_getPrimaryVoiceChatService() {
    return ServiceType::Null;
}

void vqSocialServices_authenticateForService(ServiceType type, Bool userInitiated) {
    WithService(type, [&](LocalService& service) { service.SignIn(userInitiated); });
}
void vqSocialServices_unauthenticateForService(ServiceType type) {
    WithService(type, std::mem_fn(&LocalService::SignOut));
}
AuthenticationStatus vqSocialServices_getAuthenticationState(ServiceType type) {
    return WithService(type, std::mem_fn(&LocalService::GetState));
}

// The id is a digest of the device id with a fixed prefix, so it stays the same across sign-ins on
// one device. It is null while signed out. The string is handed over, whereas the names in a score
// table are lent.
StringHandle vqSocialServices_getHashedUserIDR(ServiceType type) {
    return Enter([&](Device& device) {
        return IsSignedIn(type) ? HandOverString(Digest("player " + device.context.deviceId))
                                : nullptr;
    });
}

StringHandle vqSocialServices_getDisplayNameR(ServiceType type) {
    return Enter([&](Device& device) {
        return IsSignedIn(type) ? HandOverString(device.context.content.localService.playerName)
                                : nullptr;
    });
}

Handle jxSocialScores_getSocialScores(ServiceType type) {
    return ServiceToken(type, "scores");
}
Handle jxSocialFriends_getSocialFriends(ServiceType type) {
    return ServiceToken(type, "friends");
}
Handle jxSocialPosting_getSocialPosting(ServiceType type) {
    return ServiceToken(type, "posting");
}
Handle jxSocialChallenge_getSocialChallenge(ServiceType type) {
    return ServiceToken(type, "challenge");
}

void jxSocialScores_setScore(Handle scores, Utf8 leaderboard, int32_t score, int64_t context) {
    WithService(scores, [&](LocalService& service) {
        service.Submit(TextOf(leaderboard), score, context);
    });
}
int32_t jxSocialScores_getScore(Handle scores, Utf8 leaderboard) {
    return PlayerStanding(scores, leaderboard).score;
}
int32_t jxSocialScores_getRank(Handle scores, Utf8 leaderboard) {
    return PlayerStanding(scores, leaderboard).rank;
}
int64_t jxSocialScores_getContext(Handle scores, Utf8 leaderboard) {
    return PlayerStanding(scores, leaderboard).context;
}

// `firstRow` counts from zero and ranks from one: with `firstRow` 10 and `rows` 5, the ranks 11 to
// 15 are taken if there are no ties.
void jxSocialScores_requestScoreTable(ServiceType type, Utf8 leaderboard, int32_t firstRow,
                                      int32_t rows, CallbackId callback) {
    // `IsSignedIn` enters the device again from inside this body, so `Enter` has to go on allowing
    // nested calls.
    Enter([&](Device& device) {
        Owned<ScoreTable> table;
        if (IsSignedIn(type) && WithId(device.social.leaderboards, TextOf(leaderboard))) {
            table = Owned<ScoreTable>::Make();
            for (const Standing& standing : device.social.Standings(TextOf(leaderboard))) {
                if (standing.rank > firstRow && CountOf(table->rows) < rows)
                    table->rows.push_back(standing);
            }
        }
        // The callback is made in every case. A signed-out player or an unmapped leaderboard gives
        // it an empty `table`, while a range beyond the last rank gives a real table with no rows.
        device.context.events.CallBackLending(callback, table);
    });
}

int32_t jxScoreTable_getRowCount(Handle table) {
    return As<ScoreTable>(table) ? CountOf(As<ScoreTable>(table)->rows) : 0;
}

Bool jxScoreTable_getRow(Handle table, int32_t index, int32_t* rank, uint64_t* score,
                         uint64_t* context, StringHandle* playerName) {
    // A handle that is not a score table and an index without a row both end as a null `row`. The
    // call then returns false and leaves the out parameters as they were.
    const Standing* row = As<ScoreTable>(table) ? At(As<ScoreTable>(table)->rows, index) : nullptr;
    if (!row) return false;
    Put(rank, row->rank);
    Put(score, row->score);
    Put(context, row->context);
    Put(playerName, LendString(row->name));
    return true;
}

int32_t jxSocialScores_getAchievement(Handle scores, Utf8 achievement) {
    return WithService(
        scores, [&](LocalService& service) { return service.Progress(TextOf(achievement)); });
}
void jxSocialScores_setAchievement(Handle scores, Utf8 achievement, int32_t percent) {
    WithService(scores,
                [&](LocalService& service) { service.Advance(TextOf(achievement), percent); });
}
void jxSocialScores_displayLeaderboard(Handle scores, Utf8 leaderboard) {
    WithService(scores,
                [&](LocalService& service) { service.ShowLeaderboards(TextOf(leaderboard)); });
}
void jxSocialScores_displayLeaderboards(Handle scores) {
    jxSocialScores_displayLeaderboard(scores, nullptr);
}
void jxSocialScores_displayAchievements(Handle scores) {
    WithService(scores, std::mem_fn(&LocalService::ShowAchievements));
}

void jxSocialPosting_publish(Handle posting, Utf8 name, Utf8 link, Utf8 caption, Utf8 pictureURL,
                             Utf8 description) {
    Post(posting,
         fmt::format("post {:?} link={:?} caption={:?} picture={:?} description={:?}", TextOf(name),
                     TextOf(link), TextOf(caption), TextOf(pictureURL), TextOf(description)));
}

// Follows the same condition as `Post`, so a game is told no while a published screenshot would
// not be written.
Bool jxSocialPosting_canTakeScreenshots(Handle posting) {
    return WithService(posting, std::mem_fn(&LocalService::IsSignedIn));
}

// The library cannot see the screen, so the outbox notes only the moment.
void jxSocialPosting_captureScreenshot(Handle posting) {
    Enter(posting, Kind::SocialService, [](Device& device, const Token&) {
        device.social.screenshotTakenAt = device.context.Now();
    });
}

// Taking the moment out of the service also clears it, so one capture is published at most once. A
// second call without a new capture writes nothing.
void jxSocialPosting_publishScreenshot(Handle posting, Utf8 comment) {
    const auto takenAt = WithService(posting, [](LocalService& service) {
        return std::exchange(service.screenshotTakenAt, {});
    });
    if (takenAt)
        Post(posting, fmt::format("screenshot of {} {:?}", FormatTime(*takenAt), TextOf(comment)));
}

void jxSocialChallenge_sendInviteToFriends(Handle challenge, Utf8 message, Utf8 title) {
    Post(challenge, fmt::format("invitation {:?} {:?}", TextOf(title), TextOf(message)));
}

}  // namespace Tolvane::Native
