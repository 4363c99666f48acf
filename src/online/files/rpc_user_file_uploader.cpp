/*
 * Uploads queued files for the current user, one attempt at a time. A caller polls
 * shouldMakeRequest, calls setRequestInProgress and then runs UploadData, which sends the head
 * record and ends in setRequestCompleted. That last call takes the record off the queue and tells
 * the pacing object the result, which decides when the next poll may say yes.
 */
#include "online/files/rpc_user_file_uploader.h"

#include "engine/core/log.h"
#include "engine/serial/encodings.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/file_transfers.h"

namespace Cloud::Rpc {

namespace Log = Engine::Log;
using Tolvane::Cloud::CloudServices;
using Tolvane::Cloud::Files::UserFileUploader;

bool IsForCurrentUser(const Tolvane::NullableText& requestUser) {
    const Tolvane::NullableText current = CloudServices::CurrentUserID();
    // Tested before the comparison, because two empty IDs would compare equal and nobody signed in
    // would pass as a match.
    return current && requestUser == current;
}

std::string CalculateMD5ByteArray(const FileBytes& bytes) {
    if (!bytes) return "<none>";
    return Engine::Md5Hex({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

// Members are initialised in the order of their declaration, so FileByteArray is filled before
// FileChecksum reads it. The checksum must use the member, since `data` has been moved from by
// then.
RpcUserFileUploaderDataObject::RpcUserFileUploaderDataObject(std::string uploadIdentifier,
                                                             std::string filename,
                                                             bool useTempLocation, FileBytes data)
    : UploadID(std::move(uploadIdentifier)),
      FileByteArray(std::move(data)),
      FileChecksum(CalculateMD5ByteArray(FileByteArray)),
      Filename(std::move(filename)),
      UseTemporaryLocation(useTempLocation) {}

RpcUserFileUploader::RpcUserFileUploader(RpcUserFileUploaderType type, int secondsBetweenRetries)
    : _type(type), _pacing(secondsBetweenRetries) {}

bool RpcUserFileUploader::shouldMakeRequest() {
    return _pacing.ShouldStart(UserFileUploader::IsServerAccessible(), areRequestsPending());
}

void RpcUserFileUploader::putRequestData(RpcUserFileUploaderDataObject data) {
    // With A waiting and B put, kSingleNoOverwrite keeps A and drops B, kSingleReplaceable leaves
    // only B, and kQueuedRequest holds A, then B.
    switch (_type) {
        case RpcUserFileUploaderType::kSingleNoOverwrite:
            if (!_dataObjects.empty()) return;
            break;
        case RpcUserFileUploaderType::kSingleReplaceable:
            if (!_dataObjects.empty()) _dataObjects.pop_front();
            break;
        case RpcUserFileUploaderType::kQueuedRequest: break;
    }
    _dataObjects.push_back(std::move(data));
}

void RpcUserFileUploader::setRequestCompleted(const RpcUserFileUploaderDataObject& uploadData,
                                              bool success, bool permanentError) {
    if ((success || permanentError) && !_dataObjects.empty() &&
        _dataObjects.front().FileChecksum == uploadData.FileChecksum)
        _dataObjects.pop_front();
    // Reported even when the head record stays, so that the next transfer is not blocked by one
    // that has ended.
    _pacing.Completed(success);
}

// The queue must not be empty, as the head is read at once. `dataProcessor` may be null; otherwise
// it must outlive the transfer.
Engine::Routine RpcUserFileUploader::UploadData(std::string uploadType,
                                                IRpcUserFileUploaderInterface* dataProcessor) {
    // A copy: the queue may change while the transfer runs.
    const RpcUserFileUploaderDataObject record = getRequestData();
    bool success = false;
    Log::Info("RpcUserFileUploader.UploadData() UPLOADING Data...");
    // The span only views the bytes in `record`, which lives in the routine's frame until the
    // upload is disposed of.
    const auto bytes = record.FileByteArray ? std::span<const uint8_t>(*record.FileByteArray)
                                            : std::span<const uint8_t>();
    UserFileUploader upload(record.Filename.c_str(), record.UseTemporaryLocation, bytes);
    std::optional<Engine::Wait> done;
    try {
        done = upload.Connect();
    } catch (const std::exception&) {
    }
    // If Connect threw, one frame passes instead, and the failure is then handled on the same path
    // as an HTTP error.
    co_await (done ? std::move(*done) : Engine::NextFrame());

    try {
        if (!done || upload.IsHTTPError()) {
            Log::Info("RpcUserFileUploader.UploadData() Uploader Errored!");
        } else if (IsForCurrentUser(upload.RequestUserID())) {
            Log::Info("RpcUserFileUploader.UploadData() Uploader Success!");
            // `success` is set after this returns, so an exception from the receiver makes the
            // attempt a failure.
            if (dataProcessor) dataProcessor->UserFileUploadComplete(uploadType, record);
            success = true;
        } else {
            Log::Info("RpcUserFileUploader.UploadData() Not for Current User!");
        }
    } catch (const std::exception& failure) {
        Log::Info("RpcUserFileUploader.UploadData() Uploader Exceptioned: {}", failure.what());
        success = false;
    }
    upload.Dispose();
    setRequestCompleted(record, success, true);
}

}  // namespace Cloud::Rpc
