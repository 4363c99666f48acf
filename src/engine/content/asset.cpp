/*
 * Copies an asset through its type table, so the copy has the class of the original object and not
 * just that of the reference.
 */
#include "engine/content/asset.h"

#include "engine/core/type_table.h"
#include "engine/scene/copier.h"

namespace Engine {

ENGINE_TYPE(Asset);

std::shared_ptr<Asset> CloneAsset(const Asset& original) {
    const TypeInfo* type = FindType(typeid(original));
    if (!type || !type->create || !type->DerivesFrom(TypeOf<Asset>())) {
        throw std::logic_error("the asset '" + original.AssetName() +
                               "' has no type table, and cannot be copied");
    }
    const std::shared_ptr<void> copy = type->create();
    // The cast yields the start of the whole object, even where its Asset part lies further in.
    Copier().CopyValue(*type, copy.get(), dynamic_cast<const void*>(&original));
    // Shares ownership with `copy` but points at its Asset part.
    const std::shared_ptr<Asset> asset(
        copy, static_cast<Asset*>(type->CastTo(TypeOf<Asset>(), copy.get())));
    asset->SetAssetName(original.AssetName());
    asset->OnLoaded();
    return asset;
}

}  // namespace Engine
