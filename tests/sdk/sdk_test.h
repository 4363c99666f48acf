#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "backend/api/simulation.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/data_object_manager.h"
#include "support/application_test.h"

namespace Testing {

namespace Native = Tolvane::Native;
using testing::ElementsAre;
using testing::HasSubstr;
using Tolvane::Cloud::CloudServices;
using Tolvane::Cloud::CloudSaveData::DataObjectManager;

inline constexpr double kMinute = 60, kHour = 3600, kDay = 86'400;

struct Diary : Tolvane::Cloud::CloudSaveData::IDataObject {
    void InitialiseToDefaults(Engine::Component*) override { entry = "blank"; }

    std::string entry;
};

/// The real backend on the small catalogue of tests/sdk/content. Every test ends by checking that
/// no native object is left.
class SdkTest : public ApplicationTest {
protected:
    SdkTest();
    ~SdkTest() override;

    /// Closes the game and opens it again so much later.
    void Reopen(double secondsLater = 0);
    /// Long enough for a few trips to the cloud and back.
    void Pump() { RunFrames(20); }
    void Wait(double seconds);
    void StartCloud();
    /// Signs in, and confirms the switch if one is asked for.
    void SignIn(const std::string& identity, CloudServices::IdentityProvider provider =
                                                 CloudServices::IdentityProvider::Facebook);
    /// Acts as another device, started and synchronised; null returns to the first.
    void UseDevice(const char* name);
    /// Runs `work` in a copy of this process, which is then killed. The game must be closed.
    void RunAndKill(const std::function<void()>& work);

    static std::shared_ptr<Diary> GetDiary() {
        return DataObjectManager::GetOrCreateFullyManagedDataObject<Diary>("diary");
    }
    static DataObjectManager::Status WriteDiary(std::string entry);
    static std::string User() { return CloudServices::CurrentUserID().value(); }
    /// A file of the backend's data folder; empty if there is none.
    std::string DataFile(const std::string& name) const;

    /// A listener that notes its name in `heard`.
    auto Note(std::string name) {
        return [this, name] { heard.push_back(name); };
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;

private:
    Engine::DateTime _closedAt;
};

}  // namespace Testing
