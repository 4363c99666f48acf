/*
 * Looks up the scores service and the achievement afresh on each call, and checks for completion
 * first so that a repeated feat sends nothing.
 */
#include "online/achievements.h"

#include "sdk/community/social/social_services.h"

namespace Online {

using Tolvane::Social::SocialServices;

void CompleteAchievement(const std::string& name) {
    const auto scores = SocialServices::PrimaryScoresService();
    if (!scores) return;
    const auto achievement = scores->GetAchievement(name);
    if (!achievement->IsComplete()) achievement->CompleteAchievement();
}

}  // namespace Online
