#pragma once

#include <optional>
#include <vector>

#include "sdk/economy/currency.h"
#include "shell/asked.h"
#include "shell/pack_type.h"

namespace Engine {
class SceneObject;
}

namespace Shell {

/// What the message popup hands over as it closes after a purchase: the pack that came with it, or
/// the currencies received, each on the screen that the popup names. The store answers.
class PurchaseHandover : public Asked<PurchaseHandover> {
public:
    using CurrencyPair = Tolvane::Economy::Currency::CurrencyPair;

    virtual ~PurchaseHandover() = default;

    /// Opens a pack of a special offer, at the club's tier as it stands, on the pack opening
    /// screen if there is one; the currencies, if any, go with it.
    virtual void OpenPack(Engine::SceneObject* packOpening, PackType packType,
                          std::optional<std::vector<CurrencyPair>> currencies) = 0;
    /// Shows them on a popup of currencies received.
    virtual void ShowCurrencies(Engine::SceneObject& received,
                                std::vector<CurrencyPair> currencies) = 0;
};

}  // namespace Shell
