#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "sdk/community/social/sign_in_providers.h"

namespace Engine::UI {
class Text;
}

namespace Online {

/// The sign-in window that a provider's own SDK would draw, as the desktop draws it: the people
/// the provider knows, one row each, and a way out. It lies over every screen.
class SignInDialog : public Engine::Component {
public:
    using Provider = Tolvane::Social::SignInProviders::Provider;
    /// The chosen person's id, or none if the user backed out.
    using Done = std::function<void(const std::optional<std::string>&)>;

    Engine::Ref<Engine::UI::Text> Title;
    Engine::Ref<Engine::SceneObject> Rows;
    std::string RowTemplate = "ui/list_row";

    /// Opens one from its template; a dialog that is open already is closed as cancelled.
    static void Open(const std::string& dialogTemplate, Provider provider, Done done);
    static SignInDialog* Current();

    void OnCancel() { Close(std::nullopt); }

private:
    void OnDestroy() override;
    void Fill(Provider provider);
    void Close(const std::optional<std::string>& chosen);

    Done _done;
};

}  // namespace Online
