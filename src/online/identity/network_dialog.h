#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Texture;
}

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Online {

/// The social network's own windows for its gaming services, as the desktop draws them: the
/// friend finder, which lists the people the network knows, and the upload of a picture to the
/// user's media library. Like the sign-in window, it lies over every screen.
class NetworkDialog : public Engine::Component {
public:
    /// What the network answers when the window closes; none if it went without an answer.
    using Done = std::function<void(const std::optional<std::string>&)>;

    Engine::Ref<Engine::UI::Text> Title, Detail;
    Engine::Ref<Engine::UI::Image> Picture;
    Engine::Ref<Engine::SceneObject> Rows, Post;
    std::string RowTemplate = "ui/list_row";

    /// Lists everybody the network knows but `self`.
    static void OpenFriendFinder(const std::string& dialogTemplate, const std::string& self,
                                 Done done);
    /// Shows the picture and its caption, to be posted or not.
    static void OpenMediaUpload(const std::string& dialogTemplate,
                                std::shared_ptr<Engine::Texture> picture,
                                const std::string& caption, Done done);
    static NetworkDialog* Current();

    void OnPost() { Close("posted"); }
    void OnClose() { Close("closed"); }

private:
    static NetworkDialog* Open(const std::string& dialogTemplate, Done done);
    void OnDestroy() override;
    void Close(const std::optional<std::string>& result);

    Done _done;
};

}  // namespace Online
