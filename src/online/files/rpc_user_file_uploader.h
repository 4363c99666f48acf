#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "online/files/transfer_pacing.h"
#include "sdk/core/types/native_utf8_string.h"

namespace Cloud::Rpc {

using FileBytes = std::optional<std::vector<uint8_t>>;

/// Whether a transfer was made for whoever is signed in now; nobody signed in is nobody's.
bool IsForCurrentUser(const Tolvane::NullableText& requestUser);

/// 32 lower-case hexadecimal digits, or "<none>" for no bytes at all.
std::string CalculateMD5ByteArray(const FileBytes& bytes);

/// One file to store among the current user's.
struct RpcUserFileUploaderDataObject {
    RpcUserFileUploaderDataObject(std::string uploadIdentifier, std::string filename,
                                  bool useTempLocation, FileBytes data);

    std::string UploadID;  ///< the owner's own tag
    FileBytes FileByteArray;
    std::string FileChecksum;  ///< of `FileByteArray`, made once
    std::string Filename;      ///< relative to the user's area
    bool UseTemporaryLocation = false;
};

class IRpcUserFileUploaderInterface {
public:
    /// After a successful upload for the current user. The answer is not used.
    virtual bool UserFileUploadComplete(const std::string& uploadType,
                                        const RpcUserFileUploaderDataObject& uploadObject) = 0;

protected:
    ~IRpcUserFileUploaderInterface() = default;
};

enum class RpcUserFileUploaderType : int32_t {
    kSingleNoOverwrite,
    kSingleReplaceable,
    kQueuedRequest
};

/// A queue of uploads, polled like a request controller. Every attempt is final: a failed upload is
/// dropped too, and only holds back the next one by the retry interval.
class RpcUserFileUploader {
public:
    using RequestState = TransferPacing::RequestState;

    RpcUserFileUploader(RpcUserFileUploaderType type, int secondsBetweenRetries);

    bool shouldMakeRequest();
    bool areRequestsPending() const { return !_dataObjects.empty(); }
    void ClearAllRequestsPending() { _dataObjects.clear(); }
    void putRequestData(RpcUserFileUploaderDataObject data);
    const RpcUserFileUploaderDataObject& getRequestData() const { return _dataObjects.front(); }
    void setRequestInProgress() { _pacing.Started(); }
    /// Removes the head record only if it holds what was attempted, since a replacement may have
    /// taken its place meanwhile.
    void setRequestCompleted(const RpcUserFileUploaderDataObject& uploadData, bool success,
                             bool permanentError);

    RequestState LastRequestState() const { return _pacing.State(); }
    const std::deque<RpcUserFileUploaderDataObject>& PendingRequests() const {
        return _dataObjects;
    }

    Engine::Routine UploadData(std::string uploadType,
                               IRpcUserFileUploaderInterface* dataProcessor);

private:
    RpcUserFileUploaderType _type;
    std::deque<RpcUserFileUploaderDataObject> _dataObjects;
    TransferPacing _pacing;
};

}  // namespace Cloud::Rpc
