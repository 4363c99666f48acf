/*
 * Starts the cloud and steps the application until it is synchronised, at construction and again
 * after a restart.
 */
#include "online/online_test.h"

namespace Testing {

using Tolvane::Cloud::CloudServices;

OnlineTest::OnlineTest() {
    CloudServices::ServiceStart(false);
    Await([] { return CloudServices::Synchronised(); });
}

void OnlineTest::Reopen() {
    Restart();
    CloudServices::ServiceStart(false);
    Await([] { return CloudServices::Synchronised(); });
}

void OnlineTest::Await(const std::function<bool()>& done) {
    constexpr float kPatience = 60;
    // A timeout ends only this function: the calling test runs on.
    ASSERT_TRUE(RunUntil(done, kPatience));
}

}  // namespace Testing
