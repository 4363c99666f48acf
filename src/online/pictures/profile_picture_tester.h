#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine::UI {
class Image;
}

namespace Online {

/// A tester's view of the picture cache: every image shows the user's own picture, or image i the
/// i-th picture of the lobby, as the cache announces new ones.
class ProfilePictureTester : public Engine::Component {
public:
    bool TestMyProfileImage = true;
    std::vector<Engine::Ref<Engine::UI::Image>> Images;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPictureUpdated(const std::string& userID, bool isCurrentUser);
    void ShowOwn();
    void ShowLobby();
};

}  // namespace Online
