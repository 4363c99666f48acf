#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/cloud/cloud_link.h"
#include "backend/economy/economy.h"

namespace Backend {

/// A store that takes no payment. It answers a purchase a moment later as the simulated conditions
/// say, grants the goods exactly once, and keeps the transaction until the game confirms it.
class AppStore {
public:
    using Status = Api::PurchaseStatus;

    AppStore(Context& context, CloudLink& link, Economy& economy)
        : _context(context), _link(link), _economy(economy) {}

    std::optional<ProductDefinition> FindProduct(const std::string& id) const;
    bool CreateCustomProduct(const std::string& id, const std::string& appStoreID);
    const StoreRegion& Region() const;
    bool ChangeRegion(const std::string& country);

    /// Why the product cannot be bought now; `NoError` if it can.
    Status Obstacle(const ProductDefinition& product);
    Status Buy(const ProductDefinition& product);
    /// Gives the current user what was bought for good on this device.
    Api::RestoreStatus Restore();
    /// Settles pending purchases and renews subscriptions.
    void Tick();

    /// Leaves out a transaction until the game has had its events.
    std::vector<Transaction> AwaitingDelivery();
    static Handle HandleOf(const Transaction& transaction);

private:
    bool HasBenefit(const ProductDefinition& product);
    void Answer(const ProductDefinition& product, Api::PurchaseMode mode);
    bool Complete(const ProductDefinition& product, Api::PurchaseMode mode);
    void Decline(const ProductDefinition& product, Status status);
    void RenewSubscription(const std::string& feature, const Entitlement& lapsed);

    Context& _context;
    CloudLink& _link;
    Economy& _economy;
    std::set<std::string> _unannounced;
    bool _busy = false;
};

}  // namespace Backend
