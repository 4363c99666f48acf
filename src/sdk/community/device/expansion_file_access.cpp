/*
 * Asks an Android helper class for the state of file access, and polls it while the user decides.
 */
#include "sdk/community/device/expansion_file_access.h"

#include "engine/platform/android_bridge.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Helpers {

ExpansionFileHelper::AccessState ExpansionFileHelper::CurrentAccessState() {
    PluginInterface::NoteUse();
    const auto& methods = Engine::AndroidBridge::Get().IntMethods;
    const auto update = methods.find({kAndroidClass, "update"});
    // Without the bridged method the result is `IgnorePlatform`, so the coroutine ends without
    // waiting. The cast needs the helper's numbers to match `AccessState`.
    return update == methods.end() ? AccessState::IgnorePlatform
                                   : static_cast<AccessState>(update->second());
}

Engine::Routine ExpansionFileHelper::EnsureAccessCoroutine() {
    constexpr float kPollSeconds = 0.5f;
    while (CurrentAccessState() == AccessState::PermissionRequesting)
        co_await Engine::WaitForSeconds(kPollSeconds);
}

}  // namespace Tolvane::Helpers
