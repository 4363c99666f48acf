/*
 * Configures the native rating prompt from an asset before forwarding any `AppRate` call to it.
 * The public methods go through `CallConfigured`, which touches a per-application `Configuration`
 * so that its setup precedes the native call. A new method must take the same route, or it could
 * reach native code that has not been set up.
 */
#include "sdk/community/device/app_rate.h"

#include "backend/api/app_rate.h"
#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Experience {

// Ties each field name to its member. A member added to `AppRateData` needs an entry here as well
// as an argument in the setup call.
ENGINE_TYPE(AppRateData, Engine::Asset)
    .Field("SupportEmail", &AppRateData::SupportEmail)
    .Field("DismissDisableCount", &AppRateData::DismissDisableCount)
    .Field("SignificantEventCountInitialInstallFirstTime",
           &AppRateData::SignificantEventCountInitialInstallFirstTime)
    .Field("SignificantEventCountInitialInstall", &AppRateData::SignificantEventCountInitialInstall)
    .Field("SignificantEventCountUpdateFirstTime",
           &AppRateData::SignificantEventCountUpdateFirstTime)
    .Field("SignificantEventCountUpdate", &AppRateData::SignificantEventCountUpdate);

namespace {

struct Configuration {
    void SetUpOnFirstUse() {
        PluginInterface::NoteUse();
        const auto data = AppRateData::Instance();
        // Without an asset or an address the setup is skipped, yet the calls themselves still go
        // on to native code.
        if (!data || !data->SupportEmail) return;
        // The five counts are all of type `int`, so the compiler would not notice two of them
        // swapped. Keep them in this order.
        Native::appRate_setup(data->SupportEmail->c_str(), data->DismissDisableCount,
                              data->SignificantEventCountInitialInstallFirstTime,
                              data->SignificantEventCountInitialInstall,
                              data->SignificantEventCountUpdateFirstTime,
                              data->SignificantEventCountUpdate);
    }
};

template <class Result>
Result CallConfigured(Result (*entryPoint)()) {
    // The returned reference is dropped, as the call is made only for its setup. `Result` may be
    // void, which `return entryPoint()` allows.
    Engine::PerApplication<Configuration>();
    return entryPoint();
}

}  // namespace

std::shared_ptr<AppRateData> AppRateData::Instance() {
    return Engine::Resources::Load<AppRateData>("AppRateData");
}

bool AppRate::RaiseSignificantEvent() {
    return CallConfigured(Native::appRate_raiseSignificantEvent);
}
bool AppRate::HasShownAtLeastOnce() {
    return CallConfigured(Native::appRate_hasShownAtLeastOnce);
}
void AppRate::DismissAppRate() {
    CallConfigured(Native::appRate_dismissAppRate);
}
void AppRate::ShowAppReviewPage() {
    CallConfigured(Native::appRate_showAppReviewPage);
}
void AppRate::ComposeSupportEmail() {
    CallConfigured(Native::appRate_composeSupportEmail);
}

}  // namespace Tolvane::Experience
