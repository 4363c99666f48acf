// The store answers what the message popup hands over as it closes.

#include "club/franchise_team_manager.h"
#include "economy/packs/pack_opening.h"
#include "economy/store/currency_received_popup.h"
#include "engine/scene/scene_object.h"
#include "online/metrics.h"
#include "shell/popups/purchase_handover.h"

namespace Economy {

namespace {

class PurchaseHandoverAnswer final : public Shell::PurchaseHandover {
public:
    void OpenPack(Engine::SceneObject* packOpening, Shell::PackType packType,
                  std::optional<std::vector<CurrencyPair>> currencies) const override {
        // The club as it stands: loading it again here would drop what is not saved yet.
        const int tier = Club::FranchiseTeamManager::UserTier();
        if (auto* opening = packOpening ? packOpening->GetComponent<PackOpening>() : nullptr)
            opening->OpenPack(packType, tier, Online::Metrics::PackSource::SpecialOfferIAP,
                              std::move(currencies));
    }

    void ShowCurrencies(Engine::SceneObject& received,
                        std::vector<CurrencyPair> currencies) const override {
        if (auto* popup = received.GetComponent<CurrencyReceivedPopup>())
            popup->Show(std::move(currencies));
    }
};

const PurchaseHandoverAnswer kPurchaseHandoverAnswer;
const Shell::PurchaseHandover::Answering kAnswering(kPurchaseHandoverAnswer);

}  // namespace

}  // namespace Economy
