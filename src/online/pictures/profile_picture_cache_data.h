#pragma once

#include <cstdint>

#include "sdk/core/data_object.h"

namespace Online {

/// Where the user's own picture comes from.
enum class ProfilePictureSource : int32_t { kUndefined, kFacebook, kChosenGameImage, kUserPhoto };

/// What the picture cache keeps in the cloud save: the choice of the user's own picture and when it
/// was last refreshed and uploaded. The times are seconds since 2001 as single floats, so they
/// step by about a minute.
struct ProfilePictureCachePersistentData : Tolvane::Cloud::CloudSaveData::IDataObject {
    ProfilePictureSource MyProfilePictureSource = ProfilePictureSource::kUndefined;
    float MyProfilePictureLastFacebookRefreshTime = 0;
    float MyProfilePictureLastUploadTime = 0;  ///< of the last successful upload
    float MyProfilePictureLastUploadAttemptTime = 0;

    /// By the SDK's clock.
    static float SecondsSinceEpoch();
    float SecondsSinceLastProfilePictureFacebookRefresh() const {
        return SecondsSinceEpoch() - MyProfilePictureLastFacebookRefreshTime;
    }
    float SecondsSinceLastProfilePictureUploadAttempt() const {
        return SecondsSinceEpoch() - MyProfilePictureLastUploadAttemptTime;
    }
    float SecondsSinceLastProfilePictureUploadRefresh() const {
        return SecondsSinceEpoch() - MyProfilePictureLastUploadTime;
    }
    void SetProfilePictureFacebookRefreshTime() {
        MyProfilePictureLastFacebookRefreshTime = SecondsSinceEpoch();
    }
    void SetUploadAttemptTime() { MyProfilePictureLastUploadAttemptTime = SecondsSinceEpoch(); }
    void SetUploadRefreshTime() { MyProfilePictureLastUploadTime = SecondsSinceEpoch(); }
    /// Makes both upload times long ago.
    void ForceProfilePictureUpload() {
        MyProfilePictureLastUploadTime = MyProfilePictureLastUploadAttemptTime = 0;
    }

    void InitialiseToDefaults(Engine::Component*) override { *this = {}; }
};

}  // namespace Online
