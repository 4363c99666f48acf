/*
 * Gives tests a running game that they can close, reopen, kill, move through time and sign in to.
 * Calendar changes come from Reopen and Wait, while Pump runs the frames in which cloud work gets
 * done, so StartCloud and SignIn pump before they return. The noted closing time is the base from
 * which Reopen counts.
 */
#include "sdk/sdk_test.h"

#include <sys/wait.h>

#include <csignal>

#include "engine/content/files.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"

namespace Testing {

ENGINE_TYPE(Diary).Field("entry", &Diary::entry);

namespace {

void UseTestContent() {
    Native::tolvaneSimulation_setContentFolder(TestFile("sdk/content").c_str());
}

}  // namespace

SdkTest::SdkTest() : _closedAt(Engine::Time::UtcNow()) {
    UseTestContent();
}

SdkTest::~SdkTest() {
    Shutdown();
    EXPECT_EQ(Native::tolvaneSimulation_getLiveObjectCount(), 0);
}

void SdkTest::Reopen(double secondsLater) {
    // After an earlier Shutdown no new time is noted, so with a seed set Reopen(60) pins the
    // calendar 60 seconds after the last noted time, not after now.
    if (application) _closedAt = Engine::Time::UtcNow();
    Restart();
    UseTestContent();
    if (options.seed) Engine::Time::PinCalendar(_closedAt.AddSeconds(secondsLater));
}

void SdkTest::Wait(double seconds) {
    Engine::Time::ShiftCalendar(seconds);
    Pump();
}

void SdkTest::StartCloud() {
    CloudServices::ServiceStart(false);
    Pump();
}

void SdkTest::SignIn(const std::string& identity, CloudServices::IdentityProvider provider) {
    CloudServices::SetIdentityLoginProcessingAllowed(true);
    CloudServices::SignalIdentityProviderLogin(provider, identity, identity);
    Pump();
    CloudServices::ConfirmOrCancelSwitchAccount(true);
    Pump();
}

void SdkTest::UseDevice(const char* name) {
    Native::tolvaneSimulation_actAsDevice(name);
    if (!CloudServices::Enabled()) StartCloud();
}

void SdkTest::RunAndKill(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        Reopen();
        work();
        // SIGKILL ends the child without running destructors or a shutdown. A failed expectation
        // raises SIGABRT instead, which the parent sees as the wrong signal.
        raise(HasFailure() ? SIGABRT : SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

DataObjectManager::Status SdkTest::WriteDiary(std::string entry) {
    GetDiary()->entry = std::move(entry);
    return DataObjectManager::SetModifiedFullyManagedDataObject<Diary>("diary");
}

std::string SdkTest::DataFile(const std::string& name) const {
    const auto file = options.dataFolder / "tolvane" / name;
    return std::filesystem::exists(file) ? Engine::ReadTextFile(file) : "";
}

}  // namespace Testing
