#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

// A plain web request to a host outside the cloud. Like the cloud's requests, it is done a frame
// after its start at the earliest, and then stays done.

Handle vqWebRequest_createGetR(Utf8 url);
Bool vqWebRequest_startConnection(Handle request);
Bool vqWebRequest_isDone(Handle request);
/// The host could not be reached, or did not answer: there is no status and no body.
Bool vqWebRequest_isNetworkError(Handle request);
int32_t vqWebRequest_getResponseCode(Handle request);
Handle vqWebRequest_getDownloadedData(Handle request);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
