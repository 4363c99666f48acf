/*
 * Starts a sign-in only if there is a primary scores service that is not yet authenticated.
 */
#include "shell/startup/scores_sign_in.h"

#include "sdk/community/social/social_services.h"

namespace Shell {

void SignInToScoresService() {
    const auto scores = Tolvane::Social::SocialServices::PrimaryScoresService();
    if (scores && !scores->IsAuthenticated()) scores->Authenticate(false);
}

}  // namespace Shell
