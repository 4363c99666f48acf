/*
 * Draws portraits of players with a hidden figure and a camera of its own, and keeps them by
 * player ID. A request is answered from memory if it can be; otherwise it waits in a queue that
 * Update works through a few at a time, and is then loaded from disk or rendered. Callers get
 * counted handles, while the cache owns the portraits and drops those without handles when it
 * grows too large. All caches share one render target, which is released with the kit textures
 * once the queue has been empty for a while.
 */
#include "presentation/characters/menus/player_thumbnails_cache.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/random.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/application.h"
#include "engine/scene/instantiate.h"
#include "match/teams/kit_data.h"
#include "players/player_data.h"
#include "presentation/characters/menus/figure_parts.h"

namespace HockeyBase {

using Cache = PlayerThumbnailsCache;

ENGINE_TYPE(PlayerThumbnailsCache, Engine::Component)
    .Field("CompletePlayerTemplate", &Cache::CompletePlayerTemplate)
    .Field("CompletePlayerTemplatePath", &Cache::CompletePlayerTemplatePath)
    .Field("SkinMaterial", &Cache::SkinMaterial)
    .Field("KitMaterial", &Cache::KitMaterial)
    .Field("MainSkinTextures", &Cache::MainSkinTextures)
    .Field("MainSkinNormalMapTextures", &Cache::MainSkinNormalMapTextures)
    .Field("OverlaySkinTextures", &Cache::OverlaySkinTextures)
    .Field("OutfieldKitObjectNames", &Cache::OutfieldKitObjectNames)
    .Field("GoalieKitObjectNames", &Cache::GoalieKitObjectNames)
    .Field("ThumbnailCamera", &Cache::ThumbnailCamera)
    .Field("CameraLookAtName", &Cache::CameraLookAtName)
    .Field("AdditionalObjects", &Cache::AdditionalObjects)
    .Field("RenderLayer", &Cache::RenderLayer)
    .Field("RenderTextureAntialiasing", &Cache::RenderTextureAntialiasing)
    .Field("MaxPlayerRotateAdjust", &Cache::MaxPlayerRotateAdjust)
    .Field("MaxPlayerHeadIKWeight", &Cache::MaxPlayerHeadIKWeight)
    .Field("MaxPlayerHeadIKXAdjust", &Cache::MaxPlayerHeadIKXAdjust)
    .Field("MaxPlayerHeadIKYAdjust", &Cache::MaxPlayerHeadIKYAdjust)
    .Field("MaxCameraXAdjust", &Cache::MaxCameraXAdjust)
    .Field("MaxCameraYAdjust", &Cache::MaxCameraYAdjust)
    .Field("QueuedThumbnailsPerFrame", &Cache::QueuedThumbnailsPerFrame)
    .Field("CacheSizeBeforeFreeUnused", &Cache::CacheSizeBeforeFreeUnused)
    .Field("CanStore", &Cache::CanStore)
    .Field("PersistentStorage", &Cache::PersistentStorage)
    .Field("StoragePath", &Cache::StoragePath);

namespace {

struct SharedByCaches {
    std::map<std::string, Engine::Ref<Cache>> byName;
    std::shared_ptr<Engine::RenderTarget> target;
};

SharedByCaches& Shared() {
    return Engine::PerApplication<SharedByCaches>();
}

/// The one target that all caches draw into, kept while they have portraits to draw. It grows to
/// the largest portrait asked for.
const std::shared_ptr<Engine::RenderTarget>& TargetOfAtLeast(int width, int height, int samples) {
    auto& target = Shared().target;
    if (!target) target = std::make_shared<Engine::RenderTarget>(width, height, samples);
    // Each side grows on its own and never shrinks: a target of 128 by 256 asked for 256 by 128
    // becomes 256 by 256. The sample count stays that of the first request.
    if (target->Width() < width || target->Height() < height) {
        target->Resize(std::max(width, target->Width()), std::max(height, target->Height()),
                       target->Samples());
    }
    return target;
}

constexpr int kQuietFramesBeforeRelease = 60;

Engine::Vector3 RandomShift(float mostX, float mostY) {
    return {Engine::Random::Range(-mostX, mostX), Engine::Random::Range(-mostY, mostY), 0};
}

}  // namespace

// The handle counts itself on the portrait but does not own it, so a portrait freed by the cache
// is gone for its handles too.
Cache::PlayerThumbnail::PlayerThumbnail(Cache& cache, int cacheID,
                                        const std::shared_ptr<Portrait>& portrait)
    : _cache(&cache), _cacheID(cacheID), _portrait(portrait) {
    ++portrait->references;
}

Engine::UI::Sprite Cache::PlayerThumbnail::Sprite() const {
    const auto portrait = _portrait.lock();
    return Engine::UI::Sprite(portrait ? portrait->texture : nullptr);
}

void Cache::PlayerThumbnail::Store() const {
    if (_cache) _cache->StoreThumbnail(_cacheID);
}

void Cache::PlayerThumbnail::Dispose() {
    // Emptying the handle first makes a second call return early, so the count goes down only once
    // per handle.
    const auto portrait = std::exchange(_portrait, {}).lock();
    if (!portrait || !_cache) return;
    --portrait->references;
    // With a limit of 20, a portrait given up while 21 are held may go at once; at 20 it stays for
    // the next request. FreeUnusedThumbnail still spares it if another handle counts on it.
    if (TryFreeOnDispose || _cache->CacheSize() > _cache->CacheSizeBeforeFreeUnused) {
        _cache->FreeUnusedThumbnail(_cacheID);
    }
}

Cache* Cache::GetCache(const std::string& cacheName) {
    const auto found = Shared().byName.find(cacheName);
    return found == Shared().byName.end() ? nullptr : found->second.Get();
}

int Cache::GetCacheID(const PlayerData& playerData) {
    return playerData.PlayerId;
}

// Prepares what each portrait reuses. The figure starts inactive with its parts hidden, and both
// materials are copies because every drawing changes them. The camera's place is noted here as the
// centre for later random shifts. A cache of the same name registered earlier is replaced in the
// lookup.
void Cache::OnCreate() {
    if (!CompletePlayerTemplate)
        CompletePlayerTemplate = Engine::Resources::LoadTemplate(CompletePlayerTemplatePath);
    _originalCameraPosition = ThumbnailCamera->Object().Position();
    _completePlayer =
        &Engine::Instantiate(CompletePlayerTemplate.Get(), &Object(), Engine::Start::Inactive);
    _completePlayer->SetLayer(RenderLayer);
    _completePlayer->GetComponent<Engine::Animator>()->OnIKPass.Add(this, &Cache::LookNearCamera);
    _cameraLookAt = _completePlayer->Find(CameraLookAtName);
    FigureParts::HideAll(*_completePlayer);
    _kitMaterial = KitMaterial->Copy();
    _skinMaterial = SkinMaterial->Copy();
    Shared().byName[Object().Name()] = this;
}

void Cache::Update() {
    for (int done = 0; !_actionQueue.empty() && done < QueuedThumbnailsPerFrame; ++done) {
        // The action is taken off the queue before it runs, since it may call back into code that
        // queues more. The limit is read anew on each pass, so an action that changes it takes
        // effect within this frame.
        const auto action = std::move(_actionQueue.front());
        _actionQueue.pop_front();
        action();
    }
    // Cards that come into view ask a few frames apart: the kits wait for a quiet second.
    _quietFrames = _actionQueue.empty() ? _quietFrames + 1 : 0;
    if (_quietFrames >= kQuietFramesBeforeRelease) ReleaseDrawingMemory();
}

void Cache::ReleaseDrawingMemory() {
    // Update calls this on every quiet frame past the limit; the flag lets only the first after a
    // drawing do the work.
    if (!std::exchange(_hasDrawn, false)) return;
    // Other caches may share this target. Whichever draws next creates a new one.
    Shared().target.reset();
    // A kit is a large picture, of which a portrait shows a few texels. One that nothing else holds
    // than the content cache, this list and perhaps the portraits' material leaves the device.
    for (const auto& kit : _wornKits) {
        // The content cache and `_wornKits` make 2 holders, and the material a third if it shows
        // this kit. A kit on the material with a count of 3 is therefore let go, while a count of
        // 4 means that something else still uses it.
        const long portraitHolders = 2 + (kit == _kitMaterial->MainTexture() ? 1 : 0);
        if (kit.use_count() <= portraitHolders) kit->ForgetDeviceCopy();
    }
    _wornKits.clear();
}

void Cache::OnDestroy() {
    FreeAllThumbnails();
    Engine::Destroy(_completePlayer.Get());
    // A later cache may have taken the name over.
    std::erase_if(Shared().byName,
                  [this](const auto& entry) { return !entry.second || entry.second == this; });
    Shared().target.reset();
}

void Cache::GetThumbnail(std::shared_ptr<const PlayerData> playerData,
                         std::shared_ptr<const KitData> kit, int width, int height,
                         std::function<void(Handle)> returnAction, TextureFormat textureFormat,
                         bool mipmaps) {
    // A portrait in memory is handed over during this call, so `returnAction` can run before
    // GetThumbnail returns.
    if (Handle cached = GetCachedThumbnail(GetCacheID(*playerData)))
        return returnAction(std::move(cached));
    // The queued action holds its own shares of the player and the kit, which keeps both alive
    // until its turn. Two requests for one player may both be queued; the second then finds the
    // portrait made by the first.
    _actionQueue.emplace_back([=, this] {
        returnAction(
            GetThumbnailImmediate(*playerData, kit.get(), width, height, textureFormat, mipmaps));
    });
}

Cache::Handle Cache::GetThumbnailImmediate(const PlayerData& playerData, const KitData* kit,
                                           int width, int height, TextureFormat textureFormat,
                                           bool mipmaps) {
    // The key is the player alone. A hit returns the portrait as it was first made, whatever size,
    // kit or format is asked for now.
    const int cacheID = GetCacheID(playerData);
    if (Handle cached = GetCachedThumbnail(cacheID)) return cached;
    // A size without area yields a null handle, which GetThumbnail passes on to its callback.
    if (width <= 0 || height <= 0) return nullptr;
    // Makes room before adding. Portraits with handles stay, so the cache can exceed the limit
    // while all are in use.
    if (CacheSize() >= CacheSizeBeforeFreeUnused) FreeUnusedThumbnails();

    std::optional<Engine::Image> picture = LoadThumbnail(cacheID, width, height);
    if (!picture) picture = RenderThumbnail(playerData.Appearance, kit, width, height);
    // The picture has an alpha channel in either case; the format without one is met by making
    // every pixel opaque.
    if (textureFormat == TextureFormat::RGB24) {
        for (Engine::Pixel& pixel : picture->Pixels()) pixel.a = 255;
    }
    auto texture = std::make_shared<Engine::Texture>(std::move(*picture));
    texture->SetAssetName(fmt::format("{}-thumbnail", cacheID));
    texture->HasMipMaps = mipmaps;
    texture->Wrap = Engine::TextureWrap::Clamp;
    _portraits[cacheID] = std::make_shared<Portrait>(std::move(texture));
    return GetCachedThumbnail(cacheID);
}

Cache::Handle Cache::GetCachedThumbnail(int cacheID) {
    const auto found = _portraits.find(cacheID);
    return found == _portraits.end()
               ? nullptr
               : std::make_shared<PlayerThumbnail>(*this, cacheID, found->second);
}

void Cache::SetThumbnailsPerFrameDelayed(int thumbnailsPerFrame) {
    // Goes through the queue so that requests made earlier are still drawn at the old rate.
    _actionQueue.emplace_back([=, this] { QueuedThumbnailsPerFrame = thumbnailsPerFrame; });
}

void Cache::FreeUnusedThumbnail(int cacheID) {
    const auto found = _portraits.find(cacheID);
    if (found != _portraits.end() && found->second->references == 0) _portraits.erase(found);
}

void Cache::FreeUnusedThumbnails() {
    std::erase_if(_portraits, [](const auto& entry) { return entry.second->references == 0; });
}

void Cache::StoreThumbnail(int cacheID) {
    // Saving takes a turn in the queue like a drawing. If the portrait has been freed by then, the
    // immediate call finds nothing and returns.
    _actionQueue.emplace_back([=, this] { StoreThumbnailImmediate(cacheID); });
}

void Cache::StoreThumbnails() {
    for (const auto& [cacheID, portrait] : _portraits) StoreThumbnail(cacheID);
}

void Cache::StoreThumbnailImmediate(int cacheID) const {
    const auto found = _portraits.find(cacheID);
    if (!CanStore || found == _portraits.end()) return;
    // A failed save is logged and goes no further, as the portrait in memory remains usable.
    try {
        found->second->texture->Pixels().SavePng(GetFilename(cacheID));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

void Cache::StoreThumbnailsImmediate() const {
    for (const auto& [cacheID, portrait] : _portraits) StoreThumbnailImmediate(cacheID);
}

std::filesystem::path Cache::GetFilename(int cacheID) const {
    const auto folder = PersistentStorage ? Engine::Application::DataFolder()
                                          : Engine::Application::TemporaryFolder();
    return folder / StoragePath / fmt::format("{}-thumbnail.png", cacheID);
}

std::optional<Engine::Image> Cache::LoadThumbnail(int cacheID, int width, int height) const {
    try {
        if (!CanStore || !std::filesystem::exists(GetFilename(cacheID))) return std::nullopt;
        Engine::Image stored = Engine::Image::Load(GetFilename(cacheID));
        // A stored picture counts only at exactly the size asked for. Any other size, or a file
        // that fails to load, ends in an empty result, and the caller renders the portrait afresh.
        if (stored.Width() == width && stored.Height() == height) return stored;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
    return std::nullopt;
}

// Draws one portrait from start to finish within the call. The figure is turned before the camera
// is placed, because the point that the camera looks at belongs to the figure.
Engine::Image Cache::RenderThumbnail(const PlayerAppearance& appearance, const KitData* kit,
                                     int width, int height) {
    const auto target = TargetOfAtLeast(width, height, RenderTextureAntialiasing);
    target->Clear(Engine::kClear);
    _completePlayer->SetRotation(Engine::FromEuler(
        0, Engine::Random::Range(-MaxPlayerRotateAdjust, MaxPlayerRotateAdjust), 0));
    PlaceCamera();
    ShowPlayer(appearance, kit);
    for (const auto& object : AdditionalObjects) {
        object->SetLayer(RenderLayer);
        object->SetActive(true);
    }

    Engine::Camera& camera = *ThumbnailCamera;
    // The shared target may be larger than the portrait, so the camera fills only a part of it.
    // For 128 by 128 in a target of 256 by 512 the viewport is 0.5 wide and 0.25 high, and the
    // same 128 by 128 pixels are read back below.
    camera.Viewport = {0, 0, static_cast<float>(width) / static_cast<float>(target->Width()),
                       static_cast<float>(height) / static_cast<float>(target->Height())};
    camera.CullingMask = 1u << RenderLayer;
    camera.Target = target;
    camera.Render();
    // The camera must not hold on to the target, or releasing the shared one would free no memory.
    camera.Target.reset();

    // Clears the figure for the next player, whose parts would otherwise be shown on top of these.
    FigureParts::HideAll(*_completePlayer);
    _completePlayer->SetActive(false);
    return target->ReadPixels(0, 0, width, height);
}

void Cache::PlaceCamera() {
    Engine::SceneObject& camera = ThumbnailCamera->Object();
    camera.SetLayer(RenderLayer);
    // Shifts from the original place and not the current one, so that the random steps don't add
    // up over many portraits. Aiming comes after the move, to keep the figure in view.
    camera.SetPosition(_originalCameraPosition + RandomShift(MaxCameraXAdjust, MaxCameraYAdjust));
    camera.LookAt(_cameraLookAt->Position());
}

void Cache::ShowPlayer(const PlayerAppearance& appearance, const KitData* kit) {
    using Build = PlayerAppearance::PlayerBuild;
    if (kit) kit->ApplyTo(*_kitMaterial);
    const auto& worn = _kitMaterial->MainTexture();
    // Each texture is listed once, because ReleaseDrawingMemory counts this list as a single
    // holder.
    if (worn && std::ranges::find(_wornKits, worn) == _wornKits.end()) _wornKits.push_back(worn);
    _hasDrawn = true;
    ApplySkin(appearance, *_skinMaterial);
    FigureParts::Show(*_completePlayer, appearance.SkinPartPaths(), _skinMaterial);
    if (appearance.BodyType == Build::Outfield)
        FigureParts::Show(*_completePlayer, OutfieldKitObjectNames, _kitMaterial);
    if (appearance.BodyType == Build::Goalie)
        FigureParts::Show(*_completePlayer, GoalieKitObjectNames, _kitMaterial);
    _completePlayer->SetActive(true);
    // The portrait is taken in this same frame, so the animator is moved on by a second here to
    // bring the figure into a pose. It has to be active by then.
    _completePlayer->GetComponent<Engine::Animator>()->Advance(1.0f);
}

// Turns the head towards a random point near the camera, with a random strength. A weight of 0
// leaves the head as animated. The camera has been placed by the time the figure is posed, so the
// point follows its shifted position.
void Cache::LookNearCamera(Engine::IKGoals& goals) const {
    goals.lookAt.position = ThumbnailCamera->Object().Position() +
                            RandomShift(MaxPlayerHeadIKXAdjust, MaxPlayerHeadIKYAdjust);
    goals.lookAt.weight = Engine::Random::Range(0.0f, MaxPlayerHeadIKWeight);
}

}  // namespace HockeyBase
