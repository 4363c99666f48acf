/*
 * Registers the source names and the saved record's four fields with the engine's type tables, and
 * supplies the clock reading that stamps those fields and measures their age.
 */
#include "online/pictures/profile_picture_cache_data.h"

#include "engine/core/type_table.h"
#include "sdk/community/device/timing.h"

namespace Online {

// The names follow the enumerators' order, 0 to 3.
ENGINE_ENUM(ProfilePictureSource)
    .Values({"kUndefined", "kFacebook", "kChosenGameImage", "kUserPhoto"});

ENGINE_TYPE(ProfilePictureCachePersistentData)
    .Field("MyProfilePictureSource", &ProfilePictureCachePersistentData::MyProfilePictureSource,
           Engine::kProperty)
    .Field("MyProfilePictureLastFacebookRefreshTime",
           &ProfilePictureCachePersistentData::MyProfilePictureLastFacebookRefreshTime,
           Engine::kProperty)
    .Field("MyProfilePictureLastUploadTime",
           &ProfilePictureCachePersistentData::MyProfilePictureLastUploadTime, Engine::kProperty)
    .Field("MyProfilePictureLastUploadAttemptTime",
           &ProfilePictureCachePersistentData::MyProfilePictureLastUploadAttemptTime,
           Engine::kProperty);

float ProfilePictureCachePersistentData::SecondsSinceEpoch() {
    // Above 2^29 seconds a float steps by 64, so readings 20 seconds apart can be equal and give
    // an age of 0.
    return static_cast<float>(Tolvane::Device::Timing::SecondsSince2001Epoch());
}

}  // namespace Online
