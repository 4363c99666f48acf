/*
 * Turns one sign-in change on a platform into an event for each kind of service there. The first
 * use of `Events()` registers the native handler, which looks the services up through
 * `SocialServices` and so reports on the same objects that the game holds.
 */
#include "sdk/community/social/social_service.h"

#include "engine/core/per_application.h"
#include "sdk/community/social/friends_service.h"
#include "sdk/community/social/social_services.h"
#include "sdk/core/event_manager.h"

namespace Tolvane::Social::Services {

SocialService::StaticEvents& SocialService::Events() {
    return Engine::PerApplication<StaticEvents>();
}

void SocialService::StaticEvents::SetUpOnFirstUse() {
    // Also fires the event on the service object itself; without this only listeners on the shared
    // event would hear of a change.
    EventManager::ForwardToObject(OnAuthenticationStatusChange,
                                  &SocialService::OnAuthenticationStatusChange);
    EventManager::RegisterEvent(EventManager::EventID::Social_OnSocialServiceAuthChange,
                                [this](int32_t number, int32_t status) {
                                    const auto type = static_cast<ServiceType>(number);
                                    // An entry is null where the platform lacks that kind: with
                                    // just friends and scores present, four are null and the event
                                    // fires twice. All are looked up before the first listener
                                    // runs.
                                    const std::shared_ptr<SocialService> kinds[] = {
                                        SocialServices::GetChallengeService(type),
                                        SocialServices::GetDemographicsService(type),
                                        SocialServices::GetFriendsService(type),
                                        SocialServices::GetPostingService(type),
                                        SocialServices::GetScoresService(type),
                                        SocialServices::GetVoiceChatService(type)};
                                    for (const auto& service : kinds) {
                                        if (service)
                                            OnAuthenticationStatusChange(
                                                service, static_cast<AuthenticationStatus>(status));
                                    }
                                });
}

}  // namespace Tolvane::Social::Services
