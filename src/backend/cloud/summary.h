#pragma once

#include "backend/device.h"

namespace Backend {

/// A read-only blob of a user's stored summary, or null if there is none. The handle is the same
/// at each read and lasts as long as the device.
Handle LendSummary(Device& device, const std::string& user, const std::string& stored);

}  // namespace Backend
