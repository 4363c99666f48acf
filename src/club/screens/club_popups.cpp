#include "club/screens/club_popups.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "shell/menus/menu_navigation.h"

namespace ClubPopups {

bool ShowCannotAfford(MenuNavigation* navigation, Engine::SceneObject* popup,
                      const std::shared_ptr<Tolvane::Economy::Currency>&, bool overCurrentPopup) {
    if (!navigation || !popup) return false;
    if (overCurrentPopup) {
        navigation->PopupNavigateForward(popup);
    } else {
        navigation->PopupShow(popup);
    }
    return true;
}

void ShowMessage(MenuNavigation*, const std::string& bodyTerm, const std::string& titleTerm) {
    Engine::Log::Info("Message: " + titleTerm + ": " + bodyTerm);
}

void ShowCannotConnectToStore(MenuNavigation*) {
    Engine::Log::Info("Message: cannot connect to the store");
}

}  // namespace ClubPopups
