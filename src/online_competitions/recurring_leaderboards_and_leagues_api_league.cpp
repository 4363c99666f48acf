// The online competitions client's league: the user's uploaded team, the opponents of the running
// period with their downloaded teams, and which of them is played next.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/serial/encodings.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

namespace Log = Engine::Log;
using Api = RecurringLeaderboardsAndLeaguesApi;

bool Api::SetUserLeagueCompetitionData(const std::string& id, const std::vector<uint8_t>& data) {
    const auto competition = GetCompetition(id);
    if (!competition || !competition->LeagueLeaderboardEnabled()) return false;
    const std::string checksum = Cloud::Rpc::CalculateMD5ByteArray(data);
    auto& last = _competitionLeagueDataLastUploadedChecksum[id];
    if (last == checksum) return false;
    // Noted before the upload ends, so a second call with the same bytes while the first still
    // waits adds nothing.
    last = checksum;
    // The new GUID gives each upload a file name of its own, which UserFileUploadComplete later
    // reports to the server.
    _leagueDataUserFileUploader->putRequestData(
        {id, "rcrleaguedata/" + Engine::NewGuid(), false, data});
    return false;
}

// The second step of an upload: only now does the server get the name and checksum, so it is not
// pointed to a file that is still on its way.
bool Api::UserFileUploadComplete(const std::string& uploadType,
                                 const Cloud::Rpc::RpcUserFileUploaderDataObject& upload) {
    if (uploadType == kLeagueDataType) {
        _requestControllerSetNewDataAvailable->putRequestData(
            {.CompetitionIdentifier = upload.UploadID,
             .Filename = upload.Filename,
             .FileMD5Checksum = upload.FileChecksum});
    }
    return true;
}

// Keeps the larger of the two numbers. With 4 held after game 3 was played, a late answer that
// still says 3 changes nothing, while 5 replaces it.
void Api::LeagueUpdateNextGameNumber(const std::string& periodMD5, int nextGameNumber) {
    const auto [held, added] =
        _competitionTimePeriodLeagueNextGameNumber.try_emplace(periodMD5, nextGameNumber);
    if (!added && held->second < nextGameNumber) held->second = nextGameNumber;
}

// Builds the new list aside and puts it in place at the end, so a record that is not valid leaves
// the old list in use. An empty list is valid and replaces the old one; a missing one throws.
bool Api::UpdateLeagueOpponentsFromRpcResponse(
    const std::string& id, const std::optional<std::vector<Wire::RpcOppoenentData>>& opponents,
    const std::string& periodMD5, int nextGameNumber) {
    if (!opponents) throw std::invalid_argument("No list of opponents.");
    const std::vector<Opponent>* held = LeagueOpponents(periodMD5);
    std::vector<Opponent> list;
    for (const auto& record : *opponents) {
        Opponent opponent = LeagueOpponentData::fromRpcData(record);
        if (!opponent->IsValidData()) {
            Log::Info(
                "RecurringLeaderboardsAndLeagues.UpdateLeagueOpponentsFromRpcResponse() Opponent "
                "Data returned from server could not be parsed.");
            return false;
        }
        const auto existing =
            held ? std::ranges::find_if(
                       *held,
                       [&](const Opponent& old) {
                           return old->UniqueIdentifier == opponent->UniqueIdentifier &&
                                  old->GameData &&
                                  old->GameDataChecksum == opponent->GameDataChecksum;
                       })
                 : std::vector<Opponent>::const_iterator{};
        // The test of held comes first, because without an old list the iterator belongs to no
        // vector and may not be compared.
        if (held && existing != held->end()) {
            opponent->GameData = (*existing)->GameData;
            opponent->ReadyToBePlayed = true;
        } else {
            _leagueDataUserFileDownloader->putRequestData(
                {id, opponent->UniqueIdentifier, opponent->GameDataFilename, false});
        }
        list.push_back(std::move(opponent));
    }
    LeagueUpdateNextGameNumber(periodMD5, nextGameNumber);
    // Overwrites the vector that held points to, so teams have to be carried over before this. The
    // event follows the store, and its listeners find the new list and number.
    _competitionTimePeriodNextLeagueOpponents[periodMD5] = std::move(list);
    Events().OnLeagueOpponentsUpdated(id);
    return true;
}

Api::Opponent Api::GetNextOpponentNotYetPlayed(const std::string& id) {
    const auto competition = GetCompetition(id);
    if (!competition || !competition->LeagueLeaderboardEnabled()) return nullptr;
    const std::string period = competition->CurrentTimePeriodMD5();
    const auto* opponents = LeagueOpponents(period);
    if (!opponents) return nullptr;
    const int next =
        _competitionTimePeriodLeagueNextGameNumber.try_emplace(period, 0).first->second;
    // With 2 as the next number, the opponent whose LeagueGameNumber is 2 is returned, wherever it
    // stands. Once the number passes the last game, the answer is null.
    for (const Opponent& opponent : *opponents) {
        if (opponent->LeagueGameNumber == next) return opponent;
    }
    return nullptr;
}

Api::Opponent Api::GetNextLeagueOpponentReadyToBePlayed(const std::string& id) {
    Opponent opponent = GetNextOpponentNotYetPlayed(id);
    return opponent && opponent->ReadyToBePlayed ? opponent : nullptr;
}

bool Api::IsNextOpponentReadyToPlay(const std::string& id) {
    return GetNextLeagueOpponentReadyToBePlayed(id) != nullptr;
}

bool Api::SetLeagueOpponentResult(const std::string& id, const Opponent& opponentPlayed,
                                  double score) {
    const auto competition = GetCompetition(id);
    if (!opponentPlayed || !competition || !competition->LeagueLeaderboardEnabled()) return false;
    // Uses the period stored with the opponent and not the current one, so a game that ends after
    // the period has changed is still sent under its own. The cast drops the fraction: 12.9 is
    // sent as 12.
    _requestControllerSetLeagueOpponentScore->putRequestData(
        {.CompetitionIdentifier = id,
         .TimePeriodMD5 = opponentPlayed->TimePeriodMD5,
         .LeagueGuid = opponentPlayed->LeagueGuid,
         .LeagueGameNumber = opponentPlayed->LeagueGameNumber,
         .OpponentID = opponentPlayed->UniqueIdentifier,
         .UserPoints = static_cast<int32_t>(score),
         .OpponentPoints = 0});
    // Moves on at once without waiting for the server: after game 3 the next is 4. Reporting an
    // older game again does not move it back.
    LeagueUpdateNextGameNumber(opponentPlayed->TimePeriodMD5, opponentPlayed->LeagueGameNumber + 1);
    return true;
}

bool Api::UserFileDownloadComplete(const std::string& downloadType,
                                   const Cloud::Rpc::RpcUserFileDownloadDataObject& download,
                                   const std::vector<uint8_t>& bytes) {
    if (downloadType != kLeagueDataType) return true;
    const auto competition = GetCompetition(download.DownloadID);
    if (!competition || !competition->LeagueLeaderboardEnabled()) return true;
    // Only the current period is searched; a team that arrives for an opponent of an earlier
    // period is dropped.
    const auto found =
        _competitionTimePeriodNextLeagueOpponents.find(competition->CurrentTimePeriodMD5());
    if (found == _competitionTimePeriodNextLeagueOpponents.end()) return true;
    const std::string checksum = Cloud::Rpc::CalculateMD5ByteArray(bytes);
    for (const Opponent& opponent : found->second) {
        if (opponent->UniqueIdentifier != download.UserID) continue;
        if (opponent->GameDataChecksum == checksum) {
            opponent->GameData = bytes;
            opponent->ReadyToBePlayed = true;
            break;
        }
        // The bytes are not those that the held record describes, so they are dropped and the list
        // of opponents is asked for again.
        _requestControllerGetNextLeagueOpponent->putRequestData({download.DownloadID});
    }
    Events().OnLeagueOpponentsUpdated(download.DownloadID);
    return true;
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
