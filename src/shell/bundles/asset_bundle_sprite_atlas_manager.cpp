/*
 * Answers the interface's requests for sprite atlases. The service subscribes when it is created,
 * and each request looks in this platform's bundle folder first, then among the built-in
 * resources.
 */
#include "shell/bundles/asset_bundle_sprite_atlas_manager.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "shell/bundles/platform_textures.h"

namespace WexmoorAssetBundles {

ENGINE_TYPE(AssetBundleSpriteAtlasManager, Engine::Component);

void AssetBundleSpriteAtlasManager::OnCreateService() {
    Engine::UI::OnAtlasRequested().Add(
        this, [this](std::string_view atlasTag, const Engine::UI::AtlasReceiver& callback) {
            RequestAtlas(atlasTag, callback);
        });
}

void AssetBundleSpriteAtlasManager::RequestAtlas(std::string_view atlasTag,
                                                 const Engine::UI::AtlasReceiver& callback) const {
    // On Android this gives "platform_spriteatlas.fmt_etc" with the flag off and
    // "platform_spriteatlas.fmt_etc2" with it on; the tag becomes the last part of the path.
    const std::string bundle = AssetBundleHelpers::GetSpriteAtlasesAssetBundleAndVariantName(
        ForceHighQualitySpriteAtlases);
    auto atlas = Engine::Resources::Load<Engine::Texture>(fmt::format("{}/{}", bundle, atlasTag));
    if (atlas) Engine::Log::Info("Loading sprite atlas {} from asset bundle", atlasTag);
    // The second load runs only when the bundle folder had no such atlas.
    callback(atlas ? atlas : Engine::Resources::Load<Engine::Texture>(atlasTag));
}

}  // namespace WexmoorAssetBundles
