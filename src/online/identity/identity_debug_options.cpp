#include <memory>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/text/localization.h"
#include "online/identity/apple_sign_in_manager.h"
#include "online/identity/facebook_manager.h"
#include "sdk/community/social/sign_in_providers.h"
#include "sdk/core/server_testing.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOption;
using Shell::DebugOptions;

namespace Online {

// What the phone maker's sign-in does outside the game: whether the platform has it at all, and
// the user withdrawing the game's access. Neither can otherwise be reached from a desk.
namespace {

using Tolvane::Social::SignInProviders;
using Kind = DebugOption::Kind;
constexpr auto kOrchard = SignInProviders::Provider::Apple;

const char* StateName(AppleSignInManager::State state) {
    switch (state) {
        case AppleSignInManager::State::NotLoggedIn: return "Signed out";
        case AppleSignInManager::State::LoginInProgress: return "Signing in";
        case AppleSignInManager::State::LoggedIn: return "Signed in";
        default: return "Not supported";
    }
}

const DebugOptions::Registration kOrchardOptions({
    {.category = "Cloud",
     .name = "Orchard Sign-In On Platform",
     .kind = Kind::Toggle,
     .sort = 21,
     .isOn = [] { return SignInProviders::IsSupported(kOrchard); },
     .setOn = [](bool on) { SignInProviders::SetSupported(kOrchard, on); }},
    {.category = "Cloud",
     .name = "Orchard Sign-In",
     .kind = Kind::Readout,
     .sort = 22,
     .read = [] { return std::string(StateName(AppleSignInManager::Instance().CurrentState())); }},
    {.category = "Cloud",
     .name = "Withdraw Orchard Access",
     .sort = 23,
     .press = [] { SignInProviders::Revoke(kOrchard); }},
});

// The social network's gaming services: nothing in the game offers them, since the network's app
// setting decides whether they exist at all, so testers reach them here.
void ShareArenaPicture() {
    FacebookManager* facebook = FacebookManager::Instance();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!facebook || !camera) return;
    constexpr int kWidth = 960, kHeight = 540;
    auto target = std::make_shared<Engine::RenderTarget>(kWidth, kHeight);
    target->Clear(camera->BackgroundColor);
    std::shared_ptr<Engine::RenderTarget> screen = std::exchange(camera->Target, target);
    camera->Render();
    camera->Target = std::move(screen);
    facebook->ShareImage(target.get(), Engine::Localization::Translate("Network/ArenaCaption"));
}

const DebugOptions::Registration kCircletOptions({
    {.category = "Social",
     .name = "Circlet Gaming Services",
     .kind = Kind::Toggle,
     .sort = 1,
     .isOn =
         [] {
             const FacebookManager* facebook = FacebookManager::Instance();
             return facebook && facebook->FacebookAppTypeIsGamingServices;
         },
     .setOn =
         [](bool on) {
             if (FacebookManager* facebook = FacebookManager::Instance())
                 facebook->FacebookAppTypeIsGamingServices = on;
         }},
    {.category = "Social",
     .name = "Find Circlet Friends",
     .sort = 2,
     .press =
         [] {
             if (FacebookManager* facebook = FacebookManager::Instance())
                 facebook->ShowFriendFinder();
         }},
    {.category = "Social",
     .name = "Share The Arena On Circlet",
     .sort = 3,
     .press = &ShareArenaPicture},
    // The cloud failing to work out what a sign-in means, which the user sees as an error.
    {.category = "Social",
     .name = "Next Sign-In Check Fails",
     .sort = 4,
     .press = [] { Tolvane::Cloud::ServerTesting::FailNextIdentityCheck(); }},
});

}  // namespace

}  // namespace Online
