/*
 * Downloads queued user files one request at a time, hands the bytes to a processor, and decides
 * whether a record leaves the queue or stays for another try. Pacing decides when a request may
 * start and is told how each one ended.
 */
#include "online/files/rpc_user_file_downloader.h"

#include "engine/core/log.h"
#include "sdk/core/file_transfers.h"

namespace Cloud::Rpc {

namespace Log = Engine::Log;
using Tolvane::Cloud::Files::UserFileDownloader;

// Looks for a storage error inside the content itself. All the marks must be present, so an
// ordinary XML file is not mistaken for an error; missing or very short data is not one either.
bool RpcUserFileDownloader::IsS3NoSuchKeyError(const FileBytes& receivedData) {
    constexpr size_t kShortestAnswer = 17;
    if (!receivedData || receivedData->size() < kShortestAnswer) return false;
    const std::string_view text(reinterpret_cast<const char*>(receivedData->data()),
                                receivedData->size());
    return text.starts_with("<?xml") && text.find("<Error>") != text.npos &&
           text.find("<Code>NoSuchKey</Code>") != text.npos;
}

bool RpcUserFileDownloader::shouldMakeRequest() {
    return _pacing.ShouldStart(UserFileDownloader::IsServerAccessible(), areRequestsPending());
}

// A temporary failure leaves the record at the front of the queue. A permanent one removes it, yet
// still counts as a failure for the pacing.
void RpcUserFileDownloader::setRequestCompleted(bool success, bool permanentError) {
    if ((success || permanentError) && !_dataObjects.empty()) _dataObjects.pop_front();
    _pacing.Completed(success);
}

// The processor is held as a plain pointer across the wait, so it must outlive the download if it
// is not null.
Engine::Routine RpcUserFileDownloader::DownloadData(
    std::string downloadType, IRpcUserFileDownloaderInterface* dataProcessor) {
    const RpcUserFileDownloadDataObject record = getRequestData();
    // Failures are permanent unless shown otherwise; only an HTTP error clears this.
    bool permanentFailure = true, success = false;
    Log::Info("RpcUserFileDownloader.DownloadData() DOWNLOADING Data...");
    UserFileDownloader download(record.UserID.c_str(), record.Filename.c_str(),
                                record.UseTemporaryLocation);
    std::optional<Engine::Wait> done;
    try {
        done = download.Connect();
    } catch (const std::exception&) {
    }
    // If Connect threw, there is nothing to wait for, so the routine yields one frame and reports
    // the failure below.
    co_await (done ? std::move(*done) : Engine::NextFrame());

    try {
        if (!done) {
            Log::Info("RpcUserFileDownloader.DownloadData() Connection Failed!");
        } else if (download.IsHTTPError()) {
            permanentFailure = false;
            Log::Info("RpcUserFileDownloader.DownloadData() Http Error! For UserID: {}",
                      record.UserID);
        } else if (const FileBytes received = download.ReceivedData();
                   IsS3NoSuchKeyError(received)) {
            Log::Info("RpcUserFileDownloader.DownloadData() No Such Key on S3");
        } else if (IsForCurrentUser(download.RequestUserID())) {
            Log::Info("RpcUserFileDownloader.DownloadData() Download Success!");
            if (dataProcessor)
                dataProcessor->UserFileDownloadComplete(downloadType, record,
                                                        received.value_or(FileBytes::value_type()));
            // Set only after the processor returns: if it throws, the record is dropped as a
            // permanent failure.
            success = true;
        } else {
            Log::Info("RpcUserFileDownloader.DownloadData() Not for current user!");
        }
    } catch (const std::exception& failure) {
        Log::Info("RpcUserFileDownloader.DownloadData() Download exceptioned: {}", failure.what());
        permanentFailure = true;
    }
    download.Dispose();
    setRequestCompleted(success, permanentFailure);
}

}  // namespace Cloud::Rpc
