#include "sdk/economy/feature_access.h"

#include "engine/core/per_application.h"
#include "sdk/core/types/debug_text.h"

namespace Tolvane::Economy {

using Helpers::Exceptions::CheckIndex;

namespace {

auto& ListCache() {
    return Engine::PerApplication<ObjectListCache<FeatureAccess>>();
}
auto& DictionaryCache() {
    return Engine::PerApplication<ObjectStringDictionaryCache<FeatureAccess>>();
}

}  // namespace

int FeatureAccess::InAppPurchaseCount() {
    return _inAppPurchaseCache.Count(
        [this] { return Native::zqEconomyFeatureAccess_getIAPCount(_ptr); });
}

std::shared_ptr<FeatureAccessInAppPurchase> FeatureAccess::GetInAppPurchase(int index) {
    CheckIndex(index, InAppPurchaseCount());
    return _inAppPurchaseCache.GetOrSetCachedObject(index, [&] {
        return InAppPurchase::Wrap<FeatureAccessInAppPurchase>(
            Native::zqEconomyFeatureAccess_getIAPByIndex(_ptr, index), weak_from_this());
    });
}

Objects<FeatureAccessInAppPurchase> FeatureAccess::InAppPurchases() {
    return Indexed([this] { return InAppPurchaseCount(); },
                   [this](int index) { return GetInAppPurchase(index); });
}

std::string FeatureAccess::ToString() const {
    return Helpers::ToStringParams(*this, {{"ID", ID()}});
}

std::shared_ptr<FeatureAccess> FeatureAccessCollection::GetFeatureAccess(const std::string& id) {
    return DictionaryCache().GetOrFind(id, "id", [](Native::Utf8 name) {
        return Call(Native::zqEconomyFeatureAccess_getFeatureAccessByID, name);
    });
}

std::shared_ptr<FeatureAccess> FeatureAccessCollection::GetFeatureAccess(int index) {
    CheckIndex(index, FeatureAccessCount());
    return ListCache().GetOrSetCachedObject(index, [&] {
        return GetOrSetFeatureAccess(Native::zqEconomyFeatureAccess_getFeatureAccessByIndex(index));
    });
}

int FeatureAccessCollection::FeatureAccessCount() {
    return ListCache().Count(
        [] { return Call(Native::zqEconomyFeatureAccess_getFeatureAccessCount); });
}
Objects<FeatureAccess> FeatureAccessCollection::FeatureAccessors() {
    return Indexed(FeatureAccessCount, [](int index) { return GetFeatureAccess(index); });
}
std::shared_ptr<FeatureAccess> FeatureAccessCollection::GetOrSetFeatureAccess(Handle ptr) {
    return DictionaryCache().GetOrWrap(ptr);
}

}  // namespace Tolvane::Economy
