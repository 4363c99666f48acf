#pragma once

#include <gmock/gmock.h>

#include "sdk/core/cloud_services.h"
#include "sdk/core/server_testing.h"
#include "support/application_test.h"

namespace Testing {

/// An application whose cloud is started and synchronised, on the shipped server content.
class OnlineTest : public ApplicationTest {
protected:
    using Outcome = Tolvane::Cloud::ServerTesting::Outcome;

    OnlineTest();

    /// Restarts the application on the same data folder, and synchronises again.
    void Reopen();
    static std::string User() { return Tolvane::Cloud::CloudServices::CurrentUserID().value(); }
    static void FailNext(Outcome outcome) {
        Tolvane::Cloud::ServerTesting::FailNextRequest(outcome);
    }
    /// Runs until `done`, failing the test after a minute.
    void Await(const std::function<bool()>& done);
};

}  // namespace Testing
