/*
 * Sets up the native social library and hands out the service objects. The getters lead to `Get`
 * or `Primary`, which keep their results in one `Known` per kind of service. Making a `Known`
 * first makes the single `Registration`, so the library has the game's names and ids and has been
 * initialised before it is asked for a service.
 */
#include "sdk/community/social/social_services.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "sdk/community/social/friends_service.h"
#include "sdk/community/social/platform_overlay.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Native {
// The names are listed without numbers, so their order has to follow that of the enum.
ENGINE_ENUM(ServiceType)
    .Values({"Null", "GameCenter", "GooglePlayServices", "Gree", "AmazonGameCircle", "Facebook",
             "Twitter", "Local"});
}

namespace Tolvane::Social {

using namespace Services;
using Native::ServiceType;
using Data = SocialServicesData;

ENGINE_TYPE(Data::PlatformMapping)
    .Field("ServiceType", &Data::PlatformMapping::ServiceType)
    .Field("ID", &Data::PlatformMapping::ID);
ENGINE_TYPE(Data::MappedName)
    .Field("Name", &Data::MappedName::Name)
    .Field("Platforms", &Data::MappedName::Platforms);
ENGINE_TYPE(SocialServicesData, Engine::Asset)
    .Field("Leaderboards", &Data::Leaderboards)
    .Field("Achievements", &Data::Achievements);

namespace {

// Hands the library a list of names and a flat table of ids, with one block per platform and one
// slot per entry in each block. With 3 entries, the id of entry 1 on platform 2 is in slot 2 * 3 +
// 1 = 7. A slot without a mapping stays null.
void Register(void (*setUp)(int32_t, const Native::Utf8*, const Native::Utf8*),
              const std::vector<Data::MappedName>& entries) {
    // These are pointers into the strings of `entries`, which must therefore stay unchanged until
    // `setUp` has returned.
    std::vector<Native::Utf8> names, ids(entries.size() * Native::kServiceTypeCount);
    for (const Data::MappedName& entry : entries) {
        for (const Data::PlatformMapping& mapping : entry.Platforms) {
            const auto type = static_cast<int32_t>(mapping.ServiceType);
            // Checked before the write, because such a number would lead outside the table. Just
            // this mapping is skipped; the entry and its other ids are still registered.
            if (type < 0 || type >= Native::kServiceTypeCount) {
                Engine::Log::Warning("[SocialServices] \"{}\" names the unknown service type {}.",
                                     entry.Name, type);
                continue;
            }
            // `names.size()` is this entry's own index here, since its name is added only after
            // its mappings. Adding it sooner would shift the ids by one slot. If an entry lists a
            // platform twice, the later id wins.
            ids[type * entries.size() + names.size()] = mapping.ID.c_str();
        }
        names.push_back(entry.Name.c_str());
    }
    setUp(static_cast<int32_t>(names.size()), names.data(), ids.data());
}

struct Registration {
    void SetUpOnFirstUse() {
        PluginInterface::NoteUse();
        // Without the asset no names are registered, but the overlay is still connected and the
        // library initialised.
        if (const auto data = Data::Instance()) {
            Register(Native::vqSocialServices_setupLeaderboards, data->Leaderboards);
            Register(Native::vqSocialServices_setupAchievements, data->Achievements);
        }
        PlatformOverlay::Connect();
        // Comes last, so the names, the ids and the overlay callback are in place when the library
        // starts.
        Native::vqSocialServices_initialise();
    }
};

template <class Service>
struct Known {
    // Whichever kind is asked for first triggers the registration; the later ones find it done.
    Known() { Engine::PerApplication<Registration>(); }

    ObjectListCache<Service> byType;
    std::shared_ptr<Service> primary;
};

template <class Service>
std::shared_ptr<Service> Get(ServiceType type) {
    // Answered before the cache is touched, so asking for this platform does not by itself start
    // the library.
    if (type == ServiceType::Null) return nullptr;
    return Engine::PerApplication<Known<Service>>().byType.GetOrSetCachedObject(
        static_cast<int>(type), [type] {
            auto service = std::make_shared<Service>(type);
            // The object is made first and then tested, because its constructor is what fetches
            // the handle.
            return service->IsValid() ? service : nullptr;
        });
}

template <class Service>
std::shared_ptr<Service> Primary(ServiceType (*primaryType)()) {
    // Reaching for `Known` runs the setup before `primaryType` asks the library. The value comes
    // from `Get`, so the primary service is the same object that the getter returns for that
    // platform, and null if the library names `ServiceType::Null`.
    return FieldCache::GetSetValue(Engine::PerApplication<Known<Service>>().primary,
                                   [&] { return Get<Service>(primaryType()); });
}

}  // namespace

std::shared_ptr<Data> Data::Instance() {
    return Engine::Resources::Load<Data>("SocialServicesData");
}

// This function and those below choose just the kind of service and, for the primary ones, the
// native function that names the platform.
std::shared_ptr<ChallengeService> SocialServices::GetChallengeService(ServiceType serviceType) {
    return Get<ChallengeService>(serviceType);
}

std::shared_ptr<ChallengeService> SocialServices::PrimaryChallengeService() {
    return Primary<ChallengeService>(Native::vqSocialServices_getPrimaryChallengeService);
}

std::shared_ptr<DemographicsService> SocialServices::GetDemographicsService(
    ServiceType serviceType) {
    return Get<DemographicsService>(serviceType);
}

std::shared_ptr<DemographicsService> SocialServices::PrimaryDemographicsService() {
    return Primary<DemographicsService>(Native::vqSocialServices_getPrimaryDemographicsService);
}

std::shared_ptr<FriendsService> SocialServices::GetFriendsService(ServiceType serviceType) {
    return Get<FriendsService>(serviceType);
}

std::shared_ptr<FriendsService> SocialServices::PrimaryFriendsService() {
    return Primary<FriendsService>(Native::vqSocialServices_getPrimaryFriendsService);
}

std::shared_ptr<PostingService> SocialServices::GetPostingService(ServiceType serviceType) {
    return Get<PostingService>(serviceType);
}

std::shared_ptr<PostingService> SocialServices::PrimaryPostingService() {
    return Primary<PostingService>(Native::vqSocialServices_getPrimaryPostingService);
}

std::shared_ptr<ScoresService> SocialServices::GetScoresService(ServiceType serviceType) {
    return Get<ScoresService>(serviceType);
}

std::shared_ptr<ScoresService> SocialServices::PrimaryScoresService() {
    return Primary<ScoresService>(Native::vqSocialServices_getPrimaryScoresService);
}

std::shared_ptr<VoiceChatService> SocialServices::GetVoiceChatService(ServiceType serviceType) {
    return Get<VoiceChatService>(serviceType);
}

// Null whichever platform the library names, because `Get` drops a service without a handle. The
// same holds for demographics.
std::shared_ptr<VoiceChatService> SocialServices::PrimaryVoiceChatService() {
    return Primary<VoiceChatService>(Native::vqSocialServices_getPrimaryVoiceChatService);
}

}  // namespace Tolvane::Social
