#pragma once

#include "sdk/economy/in_app_purchase.h"

namespace Tolvane::Economy {

/// The right to use a feature, bought for good, for a period or by subscription.
class FeatureAccess final : public IdentifiedObject<Native::zqEconomyFeatureAccess_getID>,
                            public std::enable_shared_from_this<FeatureAccess> {
public:
    using AccessStatus = Native::AccessStatus;

    using IdentifiedObject::IdentifiedObject;

    AccessStatus FeatureAccessStatus() const {
        return Native::zqEconomyFeatureAccess_getFeatureAccessStatus(_ptr);
    }
    bool IsFeatureAccessible() const {
        return Native::zqEconomyFeatureAccess_isFeatureAccessible(_ptr);
    }
    bool AreFeaturePurchasesAllowed() const {
        return Native::zqEconomyFeatureAccess_areFeaturePurchasesAllowed(_ptr);
    }

    bool HasPreviousPurchase() const {
        return Native::zqEconomyFeatureAccess_hasPreviousPurchase(_ptr);
    }
    /// A new wrapper at each read, and from then on the one that events reach.
    std::shared_ptr<FeatureAccessInAppPurchase> MostRecentPurchase() {
        return InAppPurchase::Wrap<FeatureAccessInAppPurchase>(
            Native::zqEconomyFeatureAccess_getMostRecentPurchase(_ptr), weak_from_this());
    }
    Engine::DateTime MostRecentPurchaseTime() const {
        return DateOf(Native::zqEconomyFeatureAccess_mostRecentPurchaseTime(_ptr));
    }
    Engine::DateTime MostRecentPurchaseExpiryTime() const {
        return DateOf(Native::zqEconomyFeatureAccess_mostRecentPurchaseExpiryTime(_ptr));
    }
    bool IsMostRecentPurchasePermanent() const {
        return Native::zqEconomyFeatureAccess_isMostRecentPurchasePermanent(_ptr);
    }

    int InAppPurchaseCount();
    std::shared_ptr<FeatureAccessInAppPurchase> GetInAppPurchase(int index);
    Objects<FeatureAccessInAppPurchase> InAppPurchases();

    std::string ToString() const override;

private:
    ObjectListCache<FeatureAccessInAppPurchase> _inAppPurchaseCache;
};

class FeatureAccessCollection {
public:
    /// Throws for an unknown id.
    static std::shared_ptr<FeatureAccess> GetFeatureAccess(const std::string& id);
    static std::shared_ptr<FeatureAccess> GetFeatureAccess(int index);
    static int FeatureAccessCount();
    static Objects<FeatureAccess> FeatureAccessors();
    static std::shared_ptr<FeatureAccess> GetOrSetFeatureAccess(Handle ptr);
};

}  // namespace Tolvane::Economy
