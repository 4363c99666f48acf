#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

class MenuNavigation;

namespace Engine {
class SceneObject;
}

namespace Tolvane::Economy {
class Currency;
}

// The menus' shared popups, as the club screens use them.
namespace Club {

/// Tells what currency is short, over whatever popup is open. False without the popup.
bool ShowCannotAfford(MenuNavigation* navigation, Engine::SceneObject* popup,
                      const std::shared_ptr<Tolvane::Economy::Currency>& currency,
                      bool overCurrentPopup);
/// The shared message popup, from terms.
void ShowMessage(MenuNavigation* navigation, const std::string& bodyTerm,
                 const std::string& titleTerm);
void ShowCannotConnectToStore(MenuNavigation* navigation);

}  // namespace Club
