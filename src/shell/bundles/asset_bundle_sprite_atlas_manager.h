#pragma once

#include "engine/scene/service.h"
#include "engine/ui/drawing/sprite.h"

namespace WexmoorAssetBundles {

/// Supplies the textures that sprites ask for by name. A bundle is a content folder, named for its
/// texture format; what it holds comes before the built-in resources. This build ships none.
class AssetBundleSpriteAtlasManager : public Engine::Service<AssetBundleSpriteAtlasManager> {
public:
    bool ForceHighQualitySpriteAtlases = false;

    /// The callback always runs; it gets null if there is no such atlas.
    void RequestAtlas(std::string_view atlasTag, const Engine::UI::AtlasReceiver& callback) const;

private:
    void OnCreateService() override;
};

}  // namespace WexmoorAssetBundles
