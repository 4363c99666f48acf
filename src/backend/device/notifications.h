#pragma once

#include <string>
#include <vector>

#include "backend/core/context.h"

namespace Backend {

/// The device's schedule of local notifications, and the user's responses to them.
class Notifications {
public:
    explicit Notifications(Context& context);

    void Schedule(Api::Utf8 identifier, Instant time, Api::Utf8 body, Api::Utf8 action,
                  Api::Utf8 userData);
    /// Also takes away one that is on show.
    void Cancel(const std::string& identifier);
    void CancelAll();
    void Tick();
    /// The user taps a notification. False unless it is on show.
    bool Open(const std::string& identifier);

    /// A response's token has the identifier as its id and the user data as its scope.
    std::vector<Handle> responses;

private:
    Context& _context;
    int64_t _responsesGiven = 0;
};

}  // namespace Backend
