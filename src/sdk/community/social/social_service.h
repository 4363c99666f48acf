/*
 * Holds what the services of a platform have in common, and the smaller kinds of service in full.
 * Signing in, its status and the user's name are asked for by platform number, so they are the
 * same whichever kind of service is used. The work of one kind goes through the handle that its
 * constructor fetches. Changes of the sign-in status come back through the events.
 */
#pragma once

#include "backend/api/social.h"
#include "engine/core/event.h"
#include "sdk/core/types/jx_object.h"

namespace Tolvane::Social::Services {

/// One kind of service on one social platform. Signing in concerns the platform, and so all kinds.
class SocialService : public Types::JXObject {
public:
    using ServiceType = Native::ServiceType;
    using AuthenticationStatus = Native::AuthenticationStatus;

    struct StaticEvents {
        void SetUpOnFirstUse();

        /// Once for each kind of service that the platform has.
        Engine::Event<std::shared_ptr<SocialService>, AuthenticationStatus>
            OnAuthenticationStatusChange;
    };
    static StaticEvents& Events();
    /// Fires only once `Events()` has been used.
    Engine::Event<AuthenticationStatus> OnAuthenticationStatusChange;

    // Returns no result; the outcome shows in `AuthenticationState()` and in the status event.
    void Authenticate(bool userInitiated) {
        Native::vqSocialServices_authenticateForService(Service, userInitiated);
    }
    void Unauthenticate() { Native::vqSocialServices_unauthenticateForService(Service); }
    AuthenticationStatus AuthenticationState() const {
        return Native::vqSocialServices_getAuthenticationState(Service);
    }
    // Any status other than `Authenticated` counts as not signed in.
    bool IsAuthenticated() const {
        return AuthenticationState() == AuthenticationStatus::Authenticated;
    }
    NullableText HashedUserID() const {
        return TakeString(Native::vqSocialServices_getHashedUserIDR(Service));
    }
    NullableText DisplayName() const {
        return TakeString(Native::vqSocialServices_getDisplayNameR(Service));
    }

    // The platform number, which the sign-in calls take in place of the handle. It is const
    // because `SocialServices` caches the object under it.
    const ServiceType Service;

protected:
    // Protected, so that only a concrete kind can be made. The handle may be null, which marks a
    // kind that the platform does not have.
    SocialService(ServiceType service, Handle ptr) : JXObject(ptr), Service(service) {}
};

class PostingService final : public SocialService {
public:
    explicit PostingService(ServiceType service)
        : SocialService(service, Native::jxSocialPosting_getSocialPosting(service)) {}

    void Publish(Text name, Text link, Text caption, Text pictureURL, Text description) {
        Native::jxSocialPosting_publish(_ptr, name, link, caption, pictureURL, description);
    }
    bool CanTakeScreenshots() const { return Native::jxSocialPosting_canTakeScreenshots(_ptr); }
    void CaptureScreenshot() { Native::jxSocialPosting_captureScreenshot(_ptr); }
    // Takes just the comment: neither this nor `CaptureScreenshot` passes a picture through this
    // class.
    void PublishScreenshot(Text comment) {
        Native::jxSocialPosting_publishScreenshot(_ptr, comment);
    }
};

class ChallengeService final : public SocialService {
public:
    explicit ChallengeService(ServiceType service)
        : SocialService(service, Native::jxSocialChallenge_getSocialChallenge(service)) {}

    void SendInviteToFriends(Text message, Text title) {
        Native::jxSocialChallenge_sendInviteToFriends(_ptr, message, title);
    }
};

// The library has no object for these two kinds, so `SocialServices` never hands one out.
struct DemographicsService final : SocialService {
    // With a null handle the object fails the `IsValid()` check in `SocialServices`, so callers
    // get a null pointer from there.
    explicit DemographicsService(ServiceType service) : SocialService(service, nullptr) {}
};
struct VoiceChatService final : SocialService {
    explicit VoiceChatService(ServiceType service) : SocialService(service, nullptr) {}
};

}  // namespace Tolvane::Social::Services
