/*
 * Shows a provider's people as a list of buttons and reports the id of the one pressed, or none.
 * Open replaces the current dialog, stores the callback and then builds the rows; a press leads to
 * Close, which answers the callback. At most one dialog is recorded as current for the
 * application.
 */
#include "online/identity/sign_in_dialog.h"

#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Online {

ENGINE_TYPE(SignInDialog, Engine::Component)
    .Field("Title", &SignInDialog::Title)
    .Field("Rows", &SignInDialog::Rows)
    .Field("RowTemplate", &SignInDialog::RowTemplate)
    .Method("OnCancel", &SignInDialog::OnCancel);

namespace {

Engine::Ref<SignInDialog>& Shown() {
    return Engine::PerApplication<Engine::Ref<SignInDialog>>();
}

}  // namespace

void SignInDialog::Open(const std::string& dialogTemplate, Provider provider, Done done) {
    if (SignInDialog* open = Current()) open->OnCancel();
    auto* dialog = Engine::Instantiate(dialogTemplate).GetComponent<SignInDialog>();
    // The callback is still owned here, as it is moved into the dialog only once one is found.
    if (!dialog) return done(std::nullopt);
    Shown() = dialog;
    dialog->_done = std::move(done);
    dialog->Fill(provider);
}

SignInDialog* SignInDialog::Current() {
    return Shown().Get();
}

void SignInDialog::Fill(Provider provider) {
    if (Title)
        Title->SetTerm(provider == Provider::Apple ? "SignIn/OrchardTitle" : "SignIn/CircletTitle");
    if (!Rows) return;
    for (const auto& person : Tolvane::Social::SignInProviders::People(provider)) {
        Engine::SceneObject& row = Engine::Instantiate(RowTemplate, Rows.Get());
        row.SetName(person.id);
        if (Engine::SceneObject* label = row.Find("Label"))
            if (auto* text = label->GetComponent<Engine::UI::Text>()) text->SetValue(person.name);
        // The id is copied into the handler because the person belongs to the loop. A row without
        // a button is shown but cannot be chosen.
        if (auto* button = row.GetComponent<Engine::UI::Button>())
            button->OnClick.Add(this, [this, id = person.id] { Close(id); });
    }
}

void SignInDialog::Close(const std::optional<std::string>& chosen) {
    // Emptied before destruction so that OnDestroy does not answer again with none after a choice
    // was reported.
    Done done = std::exchange(_done, {});
    if (Shown().Get() == this) Shown() = nullptr;
    Engine::Destroy(&Object());
    if (done) done(chosen);
}

// If the dialog is destroyed without Close, the caller hears the same answer as for a cancel.
void SignInDialog::OnDestroy() {
    if (Shown().Get() == this) Shown() = nullptr;
    if (Done done = std::exchange(_done, {})) done(std::nullopt);
}

}  // namespace Online
