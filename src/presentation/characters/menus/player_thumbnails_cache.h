#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/formats/image.h"
#include "engine/ui/drawing/sprite.h"
#include "presentation/characters/kits/skin_textures.h"
#include "shell/quality/quality_field.h"

namespace Engine {
class Camera;
struct IKGoals;
}  // namespace Engine

namespace HockeyBase {

class KitData;
class PlayerData;

enum class TextureFormat { ARGB32, RGB24 };

/// Renders portraits of players off screen, a few a frame, and keeps them by player id: one for
/// each id, whatever kit or size is asked for later. The template "characters/portraits" is a
/// cache named "PlayerThumbnails".
class PlayerThumbnailsCache : public Engine::Component, public SkinTextures {
    struct Portrait;

public:
    /// A claim on a portrait. One that is dropped without `Dispose` keeps the portrait for good,
    /// which is how a screen fills the cache in advance.
    class PlayerThumbnail {
    public:
        /// Frees the portrait as soon as nobody else holds it, however small the cache is.
        bool TryFreeOnDispose = false;

        PlayerThumbnail(PlayerThumbnailsCache& cache, int cacheID,
                        const std::shared_ptr<Portrait>& portrait);
        PlayerThumbnail(const PlayerThumbnail&) = delete;

        int CacheID() const { return _cacheID; }
        /// Empty once the portrait has been freed.
        Engine::UI::Sprite Sprite() const;
        void Store() const;
        /// Does nothing the second time, or if the portrait has been freed.
        void Dispose();

    private:
        Engine::Ref<PlayerThumbnailsCache> _cache;
        int _cacheID;
        std::weak_ptr<Portrait> _portrait;
    };
    using Handle = std::shared_ptr<PlayerThumbnail>;

    /// Every part, an animator and the point that the camera looks at; by name if left empty.
    Engine::Ref<Engine::SceneObject> CompletePlayerTemplate;
    std::string CompletePlayerTemplatePath;
    std::shared_ptr<Engine::Material> SkinMaterial;
    std::shared_ptr<Engine::Material> KitMaterial;
    std::vector<std::string> OutfieldKitObjectNames;
    std::vector<std::string> GoalieKitObjectNames;

    Engine::Ref<Engine::Camera> ThumbnailCamera;
    std::string CameraLookAtName;
    std::vector<Engine::Ref<Engine::SceneObject>> AdditionalObjects;  ///< lights, a backdrop
    int RenderLayer = 0;
    int RenderTextureAntialiasing = 1;

    // How far portraits vary at random: degrees, a weight, then metres.
    float MaxPlayerRotateAdjust = 0.0f;
    float MaxPlayerHeadIKWeight = 0.0f;
    float MaxPlayerHeadIKXAdjust = 0.0f;
    float MaxPlayerHeadIKYAdjust = 0.0f;
    float MaxCameraXAdjust = 0.0f;
    float MaxCameraYAdjust = 0.0f;

    int QueuedThumbnailsPerFrame = 1;
    int CacheSizeBeforeFreeUnused = 16;
    bool CanStore = true;  ///< portraits may be read from and written to files
    bool PersistentStorage = false;
    std::string StoragePath;  ///< a folder that exists, below the data or temporary folder

    static PlayerThumbnailsCache* GetCache(const std::string& cacheName);
    static int GetCacheID(const PlayerData& playerData);

    /// Answers inside this call if the portrait is cached, and otherwise in its turn. That may be
    /// after the asking view is gone, so let `returnAction` hold a `Ref`.
    void GetThumbnail(std::shared_ptr<const PlayerData> playerData,
                      std::shared_ptr<const KitData> kit, int width, int height,
                      std::function<void(Handle)> returnAction,
                      TextureFormat textureFormat = TextureFormat::ARGB32, bool mipmaps = true);
    /// Null if the size is empty. Without a kit he wears that of the last portrait.
    Handle GetThumbnailImmediate(const PlayerData& playerData, const KitData* kit, int width,
                                 int height, TextureFormat textureFormat = TextureFormat::ARGB32,
                                 bool mipmaps = true);
    Handle GetCachedThumbnail(int cacheID);
    /// Changes the limit once everything queued so far has run.
    void SetThumbnailsPerFrameDelayed(int thumbnailsPerFrame);

    void FreeUnusedThumbnail(int cacheID);
    void FreeUnusedThumbnails();
    void FreeAllThumbnails() { _portraits.clear(); }

    void StoreThumbnail(int cacheID);
    void StoreThumbnails();
    void StoreThumbnailImmediate(int cacheID) const;
    void StoreThumbnailsImmediate() const;
    std::filesystem::path GetFilename(int cacheID) const;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Portrait {
        std::shared_ptr<Engine::Texture> texture;
        int references = 0;
    };

    int CacheSize() const { return static_cast<int>(_portraits.size()); }
    std::optional<Engine::Image> LoadThumbnail(int cacheID, int width, int height) const;
    Engine::Image RenderThumbnail(const PlayerAppearance& appearance, const KitData* kit, int width,
                                  int height);
    void ShowPlayer(const PlayerAppearance& appearance, const KitData* kit);
    void PlaceCamera();
    void LookNearCamera(Engine::IKGoals& goals) const;
    /// Once the queue has been done for a while: the target, and the kits that only portraits wore,
    /// which are decoded again if they are worn again.
    void ReleaseDrawingMemory();

    std::map<int, std::shared_ptr<Portrait>> _portraits;
    std::deque<std::function<void()>> _actionQueue;
    Engine::Ref<Engine::SceneObject> _completePlayer;
    Engine::Ref<Engine::SceneObject> _cameraLookAt;
    std::shared_ptr<Engine::Material> _kitMaterial;
    std::shared_ptr<Engine::Material> _skinMaterial;
    std::vector<std::shared_ptr<Engine::Texture>> _wornKits;  ///< since the queue was last done
    bool _hasDrawn = false;
    int _quietFrames = 0;
    Engine::Vector3 _originalCameraPosition;
};

}  // namespace HockeyBase
