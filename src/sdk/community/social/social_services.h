#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "sdk/community/social/scores_service.h"

namespace Tolvane::Social {

namespace Services {
class FriendsService;
}

/// The game's names for leaderboards and achievements, with their ids on each platform.
struct SocialServicesData : Engine::Asset {
    struct PlatformMapping {
        Native::ServiceType ServiceType{};
        std::string ID;
    };
    struct MappedName {
        std::string Name;
        std::vector<PlatformMapping> Platforms;
    };
    using LeaderboardData = MappedName;
    using AchievementData = MappedName;

    /// Null while there is no such asset.
    static std::shared_ptr<SocialServicesData> Instance();

    std::vector<LeaderboardData> Leaderboards;
    std::vector<AchievementData> Achievements;
};

/// One service object for each kind and platform, or null where the platform lacks the kind.
class SocialServices {
public:
    using ServiceType = Native::ServiceType;

    static std::shared_ptr<Services::ChallengeService> GetChallengeService(ServiceType serviceType);
    static std::shared_ptr<Services::DemographicsService> GetDemographicsService(
        ServiceType serviceType);
    static std::shared_ptr<Services::FriendsService> GetFriendsService(ServiceType serviceType);
    static std::shared_ptr<Services::PostingService> GetPostingService(ServiceType serviceType);
    static std::shared_ptr<Services::ScoresService> GetScoresService(ServiceType serviceType);
    static std::shared_ptr<Services::VoiceChatService> GetVoiceChatService(ServiceType serviceType);

    static std::shared_ptr<Services::ChallengeService> PrimaryChallengeService();
    static std::shared_ptr<Services::DemographicsService> PrimaryDemographicsService();
    static std::shared_ptr<Services::FriendsService> PrimaryFriendsService();
    static std::shared_ptr<Services::PostingService> PrimaryPostingService();
    static std::shared_ptr<Services::ScoresService> PrimaryScoresService();
    static std::shared_ptr<Services::VoiceChatService> PrimaryVoiceChatService();
};

}  // namespace Tolvane::Social
