#include "shell/debug/debug_button.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/tolvane_cloud_controller.h"
#include "shell/debug/debug_console.h"

ENGINE_TYPE(DebugButton, Engine::Component).Method("OnClick", &DebugButton::OnClick);

namespace {

bool HasDebugAccess() {
    const TolvaneCloudController* cloud = TolvaneCloudController::Instance();
    return cloud && cloud->IsDebugAccessEnabled();
}

}  // namespace

void DebugButton::OnStart() {
    Object().SetActive(HasDebugAccess());
    if (TolvaneCloudController* cloud = TolvaneCloudController::Instance())
        cloud->OnDebugAccessEnabled.Add(this, &DebugButton::Show);
}

void DebugButton::OnDestroy() {
    if (TolvaneCloudController* cloud = TolvaneCloudController::Instance())
        cloud->OnDebugAccessEnabled.Remove(this);
}

void DebugButton::Show() {
    Object().SetActive(true);
}

void DebugButton::OnClick() {
    if (DebugConsole* console = DebugConsole::Instance(); console && HasDebugAccess())
        console->Open();
}
