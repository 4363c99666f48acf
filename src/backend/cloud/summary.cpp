/*
 * Decodes a stored summary into a blob that the device lends out under one purpose per user, so
 * later calls refill the same blob. Text that does not decode gives null and leaves an earlier
 * loan as it was.
 */
#include "backend/cloud/summary.h"

#include "backend/core/blob.h"

namespace Backend {

Handle LendSummary(Device& device, const std::string& user, const std::string& stored) {
    auto content = BlobContent::Decode(stored);
    if (!content) return nullptr;
    const std::string purpose = "summary of " + user;
    Blob* blob = As<Blob>(device.loans.contains(purpose) ? device.loans[purpose].Get()
                                                         : Lend<Blob>(device, purpose));
    blob->content = std::move(*content);
    blob->modifying = false;
    return blob;
}

}  // namespace Backend
