/*
 * Drives one modal window that serves either as a friend finder or as a picture upload prompt, and
 * hands its outcome to a callback. Both entry points go through Open, which ends an earlier
 * window, records the new one as current and stores the callback. The window ends through Close or
 * through destruction from elsewhere, and both paths take the callback out before calling it, so
 * it is called once.
 */
#include "online/identity/network_dialog.h"

#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "sdk/community/social/sign_in_providers.h"

namespace Online {

ENGINE_TYPE(NetworkDialog, Engine::Component)
    .Field("Title", &NetworkDialog::Title)
    .Field("Detail", &NetworkDialog::Detail)
    .Field("Picture", &NetworkDialog::Picture)
    .Field("Rows", &NetworkDialog::Rows)
    .Field("Post", &NetworkDialog::Post)
    .Field("RowTemplate", &NetworkDialog::RowTemplate)
    .Method("OnPost", &NetworkDialog::OnPost)
    .Method("OnClose", &NetworkDialog::OnClose);

namespace {

using Tolvane::Social::SignInProviders;

Engine::Ref<NetworkDialog>& Shown() {
    return Engine::PerApplication<Engine::Ref<NetworkDialog>>();
}

}  // namespace

NetworkDialog* NetworkDialog::Current() {
    return Shown().Get();
}

NetworkDialog* NetworkDialog::Open(const std::string& dialogTemplate, Done done) {
    // The earlier window's callback runs here with "closed", before the new window exists.
    if (NetworkDialog* open = Current()) open->OnClose();
    auto* dialog = Engine::Instantiate(dialogTemplate).GetComponent<NetworkDialog>();
    // A template without this component still gets its callback answered, with none, so the caller
    // is not left waiting.
    if (!dialog) {
        done(std::nullopt);
        return nullptr;
    }
    Shown() = dialog;
    dialog->_done = std::move(done);
    return dialog;
}

void NetworkDialog::OpenFriendFinder(const std::string& dialogTemplate, const std::string& self,
                                     Done done) {
    NetworkDialog* dialog = Open(dialogTemplate, std::move(done));
    // Open has already answered the callback when it returns null.
    if (!dialog) return;
    if (dialog->Title) dialog->Title->SetTerm("Network/FriendsTitle");
    if (dialog->Detail) dialog->Detail->SetTerm("Network/FriendsDetail");
    if (dialog->Picture) dialog->Picture->Object().SetActive(false);
    if (dialog->Post) dialog->Post->SetActive(false);
    if (!dialog->Rows) return;
    for (const auto& person : SignInProviders::People(SignInProviders::Provider::Facebook)) {
        if (person.id == self) continue;
        Engine::SceneObject& row = Engine::Instantiate(dialog->RowTemplate, dialog->Rows.Get());
        row.SetName(person.id);
        Engine::SceneObject* label = row.Find("Label");
        auto* text = label ? label->GetComponent<Engine::UI::Text>() : nullptr;
        if (text) text->SetValue(person.name);
        // The network sends the request itself; its window only marks whom it was sent to.
        auto* button = row.GetComponent<Engine::UI::Button>();
        // A row that lacks its button or its label text stays in the list but does nothing when
        // pressed.
        if (!button || !text) continue;
        // The handler runs long after the loop, so it keeps its own copy of the person and holds
        // the widgets by Ref, which it tests before use.
        button->OnClick.Add(dialog, [button = Engine::Ref<Engine::UI::Button>(button),
                                     text = Engine::Ref<Engine::UI::Text>(text), person] {
            if (!button || !text) return;
            text->SetValue(Engine::Format("{0}  ({1})", person.name,
                                          Engine::Localization::Translate("Network/Added")));
            // Each row can be marked once; the window stays open so that further people can be
            // picked.
            button->Interactable = false;
        });
    }
}

void NetworkDialog::OpenMediaUpload(const std::string& dialogTemplate,
                                    std::shared_ptr<Engine::Texture> picture,
                                    const std::string& caption, Done done) {
    NetworkDialog* dialog = Open(dialogTemplate, std::move(done));
    if (!dialog) return;
    if (dialog->Title) dialog->Title->SetTerm("Network/ShareTitle");
    if (dialog->Detail) dialog->Detail->SetValue(caption);
    if (dialog->Picture) dialog->Picture->Sprite = Engine::UI::Sprite(std::move(picture));
    if (dialog->Rows) dialog->Rows->SetActive(false);
}

void NetworkDialog::Close(const std::optional<std::string>& result) {
    // Taking the callback out first leaves _done empty, so OnDestroy finds nothing to call a
    // second time.
    Done done = std::exchange(_done, {});
    // Cleared before the callback runs, so a callback that opens another window does not find this
    // one as current.
    if (Shown().Get() == this) Shown() = nullptr;
    Engine::Destroy(&Object());
    if (done) done(result);
}

// Covers destruction that did not come through Close; the callback then receives none instead of
// "posted" or "closed".
void NetworkDialog::OnDestroy() {
    if (Shown().Get() == this) Shown() = nullptr;
    if (Done done = std::exchange(_done, {})) done(std::nullopt);
}

}  // namespace Online
