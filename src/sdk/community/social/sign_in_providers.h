/*
 * Gives typed access to the native sign-in functions, with the provider as the first argument of
 * nearly all of them. A caller lists the people, logs one in by id, and then reads the signed-in
 * id and the access token. The class has no state of its own, so what it returns is what the
 * native side holds at that moment.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/api/sign_in.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Social {

/// The desktop's stand-ins for the sign-in providers. Their own SDKs keep who is signed in on the
/// device and hand out a token for the run; so do these.
class SignInProviders {
public:
    using Provider = Native::SignInProvider;
    using CredentialState = Native::SignInCredentialState;

    struct Person {
        std::string id, name;
    };

    // Asks for the count once and then for an id and a name per index, so two people take five
    // calls. A missing id or name becomes empty text, and the person still gets an entry.
    static std::vector<Person> People(Provider provider) {
        std::vector<Person> people;
        const int count = Call(Native::vqSignIn_getPersonCount, provider);
        for (int i = 0; i < count; ++i) {
            people.push_back(
                {TakeString(Call(Native::vqSignIn_getPersonIdR, provider, i)).value_or(""),
                 TakeString(Call(Native::vqSignIn_getPersonNameR, provider, i)).value_or("")});
        }
        return people;
    }
    static bool LogIn(Provider provider, Text personId) {
        return Call(Native::vqSignIn_logIn, provider, personId);
    }
    static void LogOut(Provider provider) { Call(Native::vqSignIn_logOut, provider); }
    static NullableText SignedIn(Provider provider) {
        return TakeString(Call(Native::vqSignIn_getSignedInIdR, provider));
    }
    static NullableText AccessToken(Provider provider) {
        return TakeString(Call(Native::vqSignIn_getAccessTokenR, provider));
    }
    static CredentialState GetCredentialState(Provider provider, Text personId) {
        return Call(Native::vqSignIn_getCredentialState, provider, personId);
    }
    // A missing host comes back as empty text, unlike the signed-in id and the token, which can be
    // null.
    static std::string GraphHost() {
        return TakeString(Call(Native::vqSignIn_getGraphHostR)).value_or("");
    }
    static bool IsSupported(Provider provider) {
        return Call(Native::vqSignIn_isSupported, provider);
    }

    // For testers.
    static void SetSupported(Provider provider, bool supported) {
        Native::tolvaneSimulation_setSignInSupported(provider, supported);
    }
    static void Revoke(Provider provider) { Native::tolvaneSimulation_revokeSignIn(provider); }
};

}  // namespace Tolvane::Social
