#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine {
class SceneObject;
}

namespace Tolvane::Economy {
class Currency;
}

// The menus' shared popups, as the club screens use them.
namespace Club {

/// A popup that tells the user which currency is short, and where to get more. The store has one;
/// the club's screens tell it the currency.
class ICurrencyShortPopup {
public:
    virtual ~ICurrencyShortPopup() = default;

    /// The currency that a purchase wanted more of than the user has.
    virtual void SetTakenCurrency(const std::shared_ptr<Tolvane::Economy::Currency>& currency) = 0;
};

/// Tells what currency is short, over whatever popup is open. False without the popup.
bool ShowCannotAfford(Shell::MenuNavigation* navigation, Engine::SceneObject* popup,
                      const std::shared_ptr<Tolvane::Economy::Currency>& currency,
                      bool overCurrentPopup);
/// The shared message popup, from terms.
void ShowMessage(Shell::MenuNavigation* navigation, const std::string& bodyTerm,
                 const std::string& titleTerm);
void ShowCannotConnectToStore(Shell::MenuNavigation* navigation);

}  // namespace Club
