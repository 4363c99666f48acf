#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

/// The stand-in sign-in providers of a desktop.
enum class SignInProvider : int32_t { Facebook = 1, Apple = 2 };
enum class SignInCredentialState : int32_t { Revoked, Authorized, NotFound };

#pragma GCC visibility push(default)
extern "C" {

/// The people that the provider knows, to choose from in its sign-in dialog.
int32_t vqSignIn_getPersonCount(SignInProvider provider);
StringHandle vqSignIn_getPersonIdR(SignInProvider provider, int32_t index);
StringHandle vqSignIn_getPersonNameR(SignInProvider provider, int32_t index);
/// False for an id that the provider does not know.
Bool vqSignIn_logIn(SignInProvider provider, Utf8 personId);
void vqSignIn_logOut(SignInProvider provider);
/// Null when nobody is signed in.
StringHandle vqSignIn_getSignedInIdR(SignInProvider provider);
/// For this run only; null when nobody is signed in.
StringHandle vqSignIn_getAccessTokenR(SignInProvider provider);
SignInCredentialState vqSignIn_getCredentialState(SignInProvider provider, Utf8 personId);
/// Where the provider's web calls go, such as "https://graph.signin.example".
StringHandle vqSignIn_getGraphHostR();
Bool vqSignIn_isSupported(SignInProvider provider);

/// The platform offers the provider, or not.
void tolvaneSimulation_setSignInSupported(SignInProvider provider, Bool supported);
/// The person withdraws the game's access at the provider.
void tolvaneSimulation_revokeSignIn(SignInProvider provider);
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
