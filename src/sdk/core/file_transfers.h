/*
 * Wraps three native file transfers as connections that a coroutine can wait for. Each constructor
 * makes the native request through Call, which sets the library up if need be, and gives the base
 * class the handle together with the function that tells when it is done. Connect then starts the
 * transfer, and the result is read from the same object afterwards. Only the user file downloader
 * hands back the contents.
 */
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "backend/api/requests.h"
#include "sdk/core/connection.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/jx_values.h"

namespace Tolvane::Cloud::Files {

// `Connect` starts a transfer and gives something to `co_await`, or throws `std::runtime_error`.
// `RequestUserID` is whoever was signed in at that moment.

/// Stores bytes among the current user's files, which other users can read.
class UserFileUploader final : public Connection {
public:
    // The size goes over as an int32_t, so the data must not exceed 2,147,483,647 bytes.
    UserFileUploader(Text remotePath, bool useTemporaryFileLocation, std::span<const uint8_t> data)
        : Connection(Call(Native::jxCloudUserFileUploader_createR, remotePath,
                          useTemporaryFileLocation, data.data(), static_cast<int32_t>(data.size())),
                     Native::jxCloudUserFileUploader_isDone) {}
    // The characters are copied because the other constructor takes a span of uint8_t. That copy
    // lives only until the delegated constructor returns.
    UserFileUploader(Text remotePath, bool useTemporaryFileLocation, std::string_view data)
        : UserFileUploader(remotePath, useTemporaryFileLocation,
                           std::vector<uint8_t>(data.begin(), data.end())) {}

    static bool IsServerAccessible() {
        return Call(Native::jxCloudUserFileUploader_isServerAccessible);
    }
    Engine::Wait Connect() {
        return Start(Native::jxCloudUserFileUploader_startConnection,
                     "Cloud User File Uploader: Failed to connect.");
    }
    // Goes to the library without Call, since the constructor has already passed through it and
    // the handle exists by now.
    bool IsHTTPError() const { return Native::jxCloudUserFileUploader_isHttpError(_ptr); }
    NullableText RequestUserID() const {
        return BorrowedString(Native::jxCloudUserFileUploader_getRequestUserID(_ptr));
    }
};

/// Fetches a file of any user. A missing one arrives as the storage's "NoSuchKey" document.
class UserFileDownloader final : public Connection {
public:
    UserFileDownloader(Text userID, Text remotePath, bool useTemporaryFileLocation)
        : Connection(Call(Native::jxCloudUserFileDownloader_createR, userID, remotePath,
                          useTemporaryFileLocation),
                     Native::jxCloudUserFileDownloader_isDone) {}

    static bool IsServerAccessible() {
        return Call(Native::jxCloudUserFileDownloader_isServerAccessible);
    }
    Engine::Wait Connect() {
        return Start(Native::jxCloudUserFileDownloader_startConnection,
                     "Cloud User File Downloader: Failed to connect.");
    }
    bool IsHTTPError() const { return Native::jxCloudUserFileDownloader_isHttpError(_ptr); }
    NullableText RequestUserID() const {
        return BorrowedString(Native::jxCloudUserFileDownloader_getRequestUserID(_ptr));
    }
    /// Null until the transfer has succeeded.
    std::optional<std::vector<uint8_t>> ReceivedData() const { return Body().Value(); }
    // Null under the same conditions as ReceivedData, as both read through Body.
    NullableText ReceivedString() const { return Body().AsText(); }

private:
    // Gives the library's data only for a transfer that is done and had no HTTP error, and a null
    // handle otherwise. The order matters: the error is not asked for until the transfer is done.
    Types::JXByteArray Body() const {
        return {IsDone() && !IsHTTPError()
                    ? Native::jxCloudUserFileDownloader_getDownloadedData(_ptr)
                    : nullptr,
                false};
    }
};

/// Fetches one of the maker's files into a local one.
class ContentFileDownloader final : public Connection {
public:
    // The output path is fixed when the request is made, so the contents go to that path and there
    // is no accessor for them here.
    ContentFileDownloader(Text remotePath, Text localOutputPath)
        : Connection(
              Call(Native::jxCloudContentFileDownloader_createR, remotePath, localOutputPath),
              Native::jxCloudContentFileDownloader_isDone) {}

    static bool IsServerAccessible() {
        return Call(Native::jxCloudContentFileDownloader_isServerAccessible);
    }
    Engine::Wait Connect() {
        return Start(Native::jxCloudContentFileDownloader_startConnection,
                     "Cloud Content File Downloader: Failed to connect.");
    }
    bool IsHTTPError() const { return Native::jxCloudContentFileDownloader_isHttpError(_ptr); }
};

}  // namespace Tolvane::Cloud::Files
