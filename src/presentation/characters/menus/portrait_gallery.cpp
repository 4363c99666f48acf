/*
 * Asks the cache for one portrait per image and lets a callback put each sprite in place when it
 * arrives, at once or frames later.
 */
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "match/teams/team_data.h"
#include "presentation/characters/menus/player_thumbnails_cache.h"

namespace HockeyBase {

/// A developer's screen: fills the images below it with the portraits of a team.
class PlayerThumbnailsCacheTest : public Engine::Component {
public:
    Engine::Ref<PlayerThumbnailsCache> Cache;
    std::shared_ptr<HockeyBase::TeamData> TeamData;

    void OnStart() override {
        constexpr int kWidth = 256;
        constexpr int kHeight = 172;
        const auto images = Object().GetComponentsInChildren<Engine::UI::Image>();
        // The shorter list sets the count: 12 images and 20 players give 12 requests, and spare
        // images stay as they were.
        for (std::size_t i = 0; i < std::min(images.size(), TeamData->PlayerData.size()); ++i) {
            // The image is held by `Ref` and tested, as it may be gone by the time its turn comes.
            const auto show =
                [image = Engine::Ref(images[i])](const PlayerThumbnailsCache::Handle& portrait) {
                    if (image && portrait) image->Sprite = portrait->Sprite();
                };
            Cache->GetThumbnail(TeamData->PlayerData[i], TeamData->HomeKit(), kWidth, kHeight, show,
                                TextureFormat::RGB24, false);
        }
    }

    void OnDestroy() override {
        // Empties the whole cache, including portraits that others asked for.
        if (Cache) Cache->FreeAllThumbnails();
    }
};

ENGINE_TYPE(PlayerThumbnailsCacheTest, Engine::Component)
    .Field("Cache", &PlayerThumbnailsCacheTest::Cache)
    .Field("TeamData", &PlayerThumbnailsCacheTest::TeamData);

}  // namespace HockeyBase
