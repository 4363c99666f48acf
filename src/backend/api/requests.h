/*
 * Declares the C entry points for remote calls to the cloud and for moving user and content files.
 * The caller creates an object, starts it, polls its isDone, and only then reads the error state
 * and any data. Each kind of request repeats this pattern under its own prefix, so a handle
 * belongs with the functions of the prefix that created it.
 */
#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

// A request is done a frame after its start at the earliest, and then stays done. Its user is the
// one who was signed in at the start.

Handle jxCloudRemoteProcedureCall_createR(Utf8 className, Utf8 methodName, Utf8 jsonParameters);
Bool jxCloudRemoteProcedureCall_isServerAccessible();
// Test the result before polling: a refused request cannot be started, so there is no answer to
// wait for.
Bool jxCloudRemoteProcedureCall_startConnection(Handle call);
Bool jxCloudRemoteProcedureCall_isDone(Handle call);
Bool jxCloudRemoteProcedureCall_isCancelled(Handle call);
Bool jxCloudRemoteProcedureCall_isError(Handle call);
Bool jxCloudRemoteProcedureCall_isHttpError(Handle call);
int32_t jxCloudRemoteProcedureCall_getErrorCode(Handle call);
int32_t jxCloudRemoteProcedureCall_getHTTPResponseCode(Handle call);
StringHandle jxCloudRemoteProcedureCall_getErrorMessage(Handle call);
// Compare this with the current user before applying an answer, because the account may have
// changed while the request ran.
StringHandle jxCloudRemoteProcedureCall_getRequestUserID(Handle call);
Handle jxCloudRemoteProcedureCall_getDownloadedData(Handle call);

Handle jxCloudUserFileUploader_createR(Utf8 remotePath, Bool temporary, const uint8_t* bytes,
                                       int32_t length);
Bool jxCloudUserFileUploader_isServerAccessible();
Bool jxCloudUserFileUploader_startConnection(Handle transfer);
Bool jxCloudUserFileUploader_isDone(Handle transfer);
Bool jxCloudUserFileUploader_isHttpError(Handle transfer);
StringHandle jxCloudUserFileUploader_getRequestUserID(Handle transfer);

/// A missing file is a successful transfer of the storage's "NoSuchKey" document.
Handle jxCloudUserFileDownloader_createR(Utf8 userID, Utf8 remotePath, Bool temporary);
Bool jxCloudUserFileDownloader_isServerAccessible();
Bool jxCloudUserFileDownloader_startConnection(Handle transfer);
Bool jxCloudUserFileDownloader_isDone(Handle transfer);
Bool jxCloudUserFileDownloader_isHttpError(Handle transfer);
StringHandle jxCloudUserFileDownloader_getRequestUserID(Handle transfer);
// isHttpError does not reveal a missing file, so look for the "NoSuchKey" document before treating
// these bytes as the file.
Handle jxCloudUserFileDownloader_getDownloadedData(Handle transfer);

// Unlike the user file downloader, this group has no getter for the data; the caller names a local
// output path instead.
Handle jxCloudContentFileDownloader_createR(Utf8 remotePath, Utf8 localOutputPath);
Bool jxCloudContentFileDownloader_isServerAccessible();
Bool jxCloudContentFileDownloader_startConnection(Handle transfer);
Bool jxCloudContentFileDownloader_isDone(Handle transfer);
Bool jxCloudContentFileDownloader_isHttpError(Handle transfer);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
