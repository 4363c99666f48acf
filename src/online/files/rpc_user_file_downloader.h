#pragma once

#include <deque>
#include <string>

#include "online/files/rpc_user_file_uploader.h"

namespace Cloud::Rpc {

/// One file of any user to fetch.
struct RpcUserFileDownloadDataObject {
    std::string DownloadID;  ///< the owner's own tag
    std::string UserID;      ///< whose file it is
    std::string Filename;
    bool UseTemporaryLocation = false;
};

class IRpcUserFileDownloaderInterface {
public:
    /// After a successful download for the current user. The answer is not used.
    virtual bool UserFileDownloadComplete(const std::string& downloadType,
                                          const RpcUserFileDownloadDataObject& downloadedObject,
                                          const std::vector<uint8_t>& bytes) = 0;

protected:
    ~IRpcUserFileDownloaderInterface() = default;
};

/// A queue of downloads, polled like a request controller. An HTTP error keeps the record at the
/// head for another try; every other failure, a missing file included, drops it.
class RpcUserFileDownloader {
public:
    using RequestState = TransferPacing::RequestState;

    explicit RpcUserFileDownloader(int secondsBetweenRetries) : _pacing(secondsBetweenRetries) {}

    /// Whether the storage answered that there is no such file.
    static bool IsS3NoSuchKeyError(const FileBytes& receivedData);

    bool shouldMakeRequest();
    bool areRequestsPending() const { return !_dataObjects.empty(); }
    void putRequestData(RpcUserFileDownloadDataObject data) {
        _dataObjects.push_back(std::move(data));
    }
    const RpcUserFileDownloadDataObject& getRequestData() const { return _dataObjects.front(); }
    void setRequestInProgress() { _pacing.Started(); }
    void setRequestCompleted(bool success, bool permanentError);

    RequestState LastRequestState() const { return _pacing.State(); }
    const std::deque<RpcUserFileDownloadDataObject>& PendingRequests() const {
        return _dataObjects;
    }

    Engine::Routine DownloadData(std::string downloadType,
                                 IRpcUserFileDownloaderInterface* dataProcessor);

private:
    std::deque<RpcUserFileDownloadDataObject> _dataObjects;
    TransferPacing _pacing;
};

}  // namespace Cloud::Rpc
