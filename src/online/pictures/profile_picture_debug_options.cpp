// The debug console's way to give the user a picture of each kind, and to see what the cache holds.

#include <fmt/format.h>

#include <filesystem>

#include "engine/content/files.h"
#include "engine/content/formats/image.h"
#include "engine/core/log.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/application.h"
#include "online/pictures/profile_picture_cache.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOption;
using Shell::DebugOptions;

namespace Online {

namespace {

// Side in pixels of the square pictures made here.
constexpr int kPictureSide = 128;

/// A picture made in memory: rings of two colours, so that each source looks its own.
std::shared_ptr<Engine::Texture> Rings(Engine::Pixel inner, Engine::Pixel outer) {
    Engine::Image image(kPictureSide, kPictureSide);
    constexpr int kRing = 16;
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            // Coordinates are doubled so that the centre needs no fractions, and the larger of the
            // two axis distances is taken, which makes the rings square. Pixel (64, 64) gives 0
            // and pixel (127, 64) gives 126.
            const int distance =
                std::max(std::abs(2 * x - kPictureSide), std::abs(2 * y - kPictureSide));
            // The distance is doubled, so a 16-pixel ring spans 32 units. A distance of 31 falls
            // in ring 0 and takes the inner colour, 32 falls in ring 1 and takes the outer, and
            // 126 falls in ring 3, again outer.
            image.At(x, y) = (distance / (2 * kRing)) % 2 ? outer : inner;
        }
    }
    return std::make_shared<Engine::Texture>(std::move(image));
}

// With no cache instance the picture is dropped and the press has no effect.
void Give(std::shared_ptr<Engine::Texture> picture, ProfilePictureSource source) {
    if (ProfilePictureCache* cache = ProfilePictureCache::Instance())
        cache->SetCurrentUserProfilePicture(std::move(picture), source);
}

/// The user's photo stands in as "picture.png" or "picture.jpg" in the data folder.
void GivePictureFile() {
    // The PNG is tried first, and the first file that exists settles the matter: if it cannot be
    // decoded, the warning returns at once and the JPG is not tried.
    for (const char* name : {"picture.png", "picture.jpg"}) {
        const std::filesystem::path file = Engine::Application::DataFolder() / name;
        if (!std::filesystem::exists(file)) continue;
        try {
            return Give(std::make_shared<Engine::Texture>(Engine::Image::Load(file)),
                        ProfilePictureSource::kUserPhoto);
        } catch (const Engine::ImageError& failure) {
            return Engine::Log::Warning("The picture file cannot be read: {}", failure.what());
        }
    }
    // Reached only when neither file exists, since both outcomes of a load return from inside the
    // loop.
    Engine::Log::Warning("Put a picture.png or picture.jpg in {}",
                         Engine::Application::DataFolder().string());
}

// Reads "-" without a cache and "default" when the sprite has no texture; a texture 128 pixels
// square reads "128 x 128".
std::string DescribeOwnPicture() {
    ProfilePictureCache* cache = ProfilePictureCache::Instance();
    if (!cache) return "-";
    const auto& texture = cache->GetMyProfilePicture().Texture;
    return texture ? fmt::format("{} x {}", texture->Width(), texture->Height()) : "default";
}

// This object is built during static initialisation, so the callbacks look the cache up when they
// are pressed or read, not here.
const DebugOptions::Registration kPictureOptions({
    {.category = "Profile Picture",
     .name = "Sign-in Picture",
     .press =
         [] {
             // Uses the cache's sign-in entry point instead of Give, so no source is named here.
             if (ProfilePictureCache* cache = ProfilePictureCache::Instance())
                 cache->OnSignInProfilePicture(Rings({59, 89, 152, 255}, {255, 255, 255, 255}));
         }},
    {.category = "Profile Picture",
     .name = "Game Image",
     .press =
         [] {
             Give(Rings({92, 200, 255, 255}, {11, 20, 36, 255}),
                  ProfilePictureSource::kChosenGameImage);
         }},
    {.category = "Profile Picture", .name = "Picture File", .press = GivePictureFile},
    {.category = "Profile Picture",
     .name = "Picture Tester",
     .kind = DebugOption::Kind::Panel,
     .sort = 2,
     .panel = "online/pictures/picture_tester"},
    {.category = "Profile Picture",
     .name = "Own Picture",
     .kind = DebugOption::Kind::Readout,
     .sort = 1,
     .read = DescribeOwnPicture},
    {.category = "Profile Picture",
     .name = "Cached Pictures",
     .kind = DebugOption::Kind::Readout,
     .sort = 1,
     .read =
         [] {
             const ProfilePictureCache* cache = ProfilePictureCache::Instance();
             // "-" means no cache, which keeps it apart from "0", a cache that holds nothing.
             return cache ? std::to_string(cache->CachedCount()) : std::string("-");
         }},
});

}  // namespace

}  // namespace Online
