/*
 * Exposes the device's sign-in providers as plain functions, each doing its work inside one
 * `Enter`. People are addressed by index when listing them and by id when logging in or asking for
 * a credential state. An absent person, sign-in or token is reported as a null string.
 */
#include "backend/api/sign_in.h"
#include "backend/core/text.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

const SignInContent::Person* PersonAt(Device& device, SignInProvider provider, int32_t index) {
    // This must stay a reference: the returned pointer refers to an element of the provider's own
    // list and would dangle if the list were copied here.
    const auto& people = device.signIn.People(provider);
    // With two people, indices 0 and 1 give a person, while -1 and 2 give null.
    return index >= 0 && static_cast<size_t>(index) < people.size() ? &people[index] : nullptr;
}

}  // namespace

int32_t vqSignIn_getPersonCount(SignInProvider provider) {
    return Enter([&](Device& device) {
        return static_cast<int32_t>(device.signIn.People(provider).size());
    });
}
StringHandle vqSignIn_getPersonIdR(SignInProvider provider, int32_t index) {
    return Enter([&](Device& device) -> StringHandle {
        const auto* person = PersonAt(device, provider, index);
        return person ? HandOverString(person->id) : nullptr;
    });
}
StringHandle vqSignIn_getPersonNameR(SignInProvider provider, int32_t index) {
    return Enter([&](Device& device) -> StringHandle {
        const auto* person = PersonAt(device, provider, index);
        return person ? HandOverString(person->name) : nullptr;
    });
}
Bool vqSignIn_logIn(SignInProvider provider, Utf8 personId) {
    return Enter([&](Device& device) {
        // Support is tested here because `SignInProviders::LogIn` checks only that the person
        // exists.
        return device.signIn.IsSupported(provider) &&
               device.signIn.LogIn(provider, TextOf(personId));
    });
}
void vqSignIn_logOut(SignInProvider provider) {
    Enter([&](Device& device) { device.signIn.LogOut(provider); });
}
StringHandle vqSignIn_getSignedInIdR(SignInProvider provider) {
    return Enter([&](Device& device) -> StringHandle {
        const std::string id = device.signIn.SignedIn(provider);
        return id.empty() ? nullptr : HandOverString(id);
    });
}
StringHandle vqSignIn_getAccessTokenR(SignInProvider provider) {
    return Enter([&](Device& device) -> StringHandle {
        // Repeated calls return the same token until a login, logout or revocation discards it.
        const std::string token = device.signIn.AccessToken(provider);
        return token.empty() ? nullptr : HandOverString(token);
    });
}
SignInCredentialState vqSignIn_getCredentialState(SignInProvider provider, Utf8 personId) {
    // The person need not be signed in; the answer depends on the content and the revoked flag.
    return Enter(
        [&](Device& device) { return device.signIn.CredentialState(provider, TextOf(personId)); });
}
StringHandle vqSignIn_getGraphHostR() {
    // `Answer` recognises only addresses that start with this host, so callers should build their
    // requests on it.
    return Enter(
        [](Device& device) { return HandOverString(device.context.content.signIn.graphHost); });
}
Bool vqSignIn_isSupported(SignInProvider provider) {
    return Enter([&](Device& device) { return device.signIn.IsSupported(provider); });
}

void tolvaneSimulation_setSignInSupported(SignInProvider provider, Bool supported) {
    // Withdrawing support blocks new logins through this interface but doesn't end a current
    // sign-in.
    Enter([&](Device& device) { device.signIn.SetSupported(provider, supported); });
}
void tolvaneSimulation_revokeSignIn(SignInProvider provider) {
    Enter([&](Device& device) { device.signIn.Revoke(provider); });
}

}  // namespace Tolvane::Native
