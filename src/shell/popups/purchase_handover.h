#pragma once

#include <optional>
#include <vector>

#include "engine/core/answered.h"
#include "sdk/economy/currency.h"
#include "shell/pack_type.h"

namespace Engine {
class SceneObject;
}

namespace Shell {

/// What the message popup hands over as it closes after a purchase: the pack that came with it, or
/// the currencies received, each on the screen that the popup names. The store answers; without
/// it nothing is handed over.
class PurchaseHandover : public Engine::Answered<PurchaseHandover> {
public:
    using CurrencyPair = Tolvane::Economy::Currency::CurrencyPair;

    virtual ~PurchaseHandover() = default;

    /// Opens a pack of a special offer, at the club's tier as it stands, on the pack opening
    /// screen if there is one; the currencies, if any, go with it.
    virtual void OpenPack(Engine::SceneObject* /*packOpening*/, PackType /*packType*/,
                          std::optional<std::vector<CurrencyPair>> /*currencies*/) const {}
    /// Shows them on a popup of currencies received.
    virtual void ShowCurrencies(Engine::SceneObject& /*received*/,
                                std::vector<CurrencyPair> /*currencies*/) const {}
};

}  // namespace Shell
