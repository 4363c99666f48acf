#include "online/identity/apple_sign_in_manager.h"
#include "sdk/community/social/sign_in_providers.h"
#include "shell/debug/debug_options.h"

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

}  // namespace
