/*
 * Watches for a pending tracking permission request and opens a dialog for it. The dialog's
 * buttons call SystemTrackingAnswer, which finds the SystemTrackingDialog service through its
 * instance; Answer then records the permission and removes the dialog.
 */
#include "online/privacy/system_tracking_dialog.h"

#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "sdk/community/device/privacy_manager.h"
#include "sdk/core/server_testing.h"

namespace Online {

using Tolvane::Privacy::PrivacyManager;

ENGINE_TYPE(SystemTrackingDialog, Engine::Component)
    .Field("DialogTemplate", &SystemTrackingDialog::DialogTemplate)
    .Method("OnAllowPressed", &SystemTrackingDialog::OnAllowPressed)
    .Method("OnDenyPressed", &SystemTrackingDialog::OnDenyPressed);

ENGINE_TYPE(SystemTrackingAnswer, Engine::Component)
    .Method("Allow", &SystemTrackingAnswer::Allow)
    .Method("Deny", &SystemTrackingAnswer::Deny);

void SystemTrackingAnswer::Allow() {
    if (SystemTrackingDialog* dialog = SystemTrackingDialog::Instance()) dialog->OnAllowPressed();
}

void SystemTrackingAnswer::Deny() {
    if (SystemTrackingDialog* dialog = SystemTrackingDialog::Instance()) dialog->OnDenyPressed();
}

void SystemTrackingDialog::Update() {
    // The _dialog test stops a further copy from opening on each update while the request is
    // pending. An empty template turns the dialog off.
    if (!_dialog && !DialogTemplate.empty() && PrivacyManager::IsAdvertTrackingPermissionShowing())
        _dialog = &Engine::Instantiate(DialogTemplate);
}

void SystemTrackingDialog::OnAllowPressed() {
    Answer(true);
}

void SystemTrackingDialog::OnDenyPressed() {
    Answer(false);
}

void SystemTrackingDialog::Answer(bool allowed) {
    using Status = PrivacyManager::AdvertTrackingPermissionStatus;
    // The answer has to reach the permission state, because Update opens a new dialog as long as
    // the request still counts as showing.
    Tolvane::Cloud::ServerTesting::SetTrackingPermission(allowed ? Status::Allowed
                                                                 : Status::Denied);
    if (_dialog) Engine::Destroy(_dialog.Get());
    // Cleared so that IsShowing turns false and a later request can open a dialog again.
    _dialog = nullptr;
}

}  // namespace Online
