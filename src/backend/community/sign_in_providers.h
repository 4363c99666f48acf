#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/sign_in.h"
#include "backend/core/context.h"

namespace Backend {

class ContentNode;

/// The people who can sign in with each stand-in provider, as content names them.
struct SignInContent {
    struct Person {
        std::string id, name;
        uint32_t colour = 0x4A78C8;  ///< of the picture that the provider serves
    };

    static SignInContent Read(const ContentNode& node);

    std::map<Api::SignInProvider, std::vector<Person>> people;
    std::string graphHost = "https://graph.signin.example";
};

/// The sign-in providers as a desktop stands in for them: each remembers on the device who is
/// signed in, hands out an access token for this run only, and answers the few web calls that a
/// game makes of it. Nothing about a person is stored in the cloud here.
class SignInProviders {
public:
    using Provider = Api::SignInProvider;

    explicit SignInProviders(Context& context) : _context(context) {}

    const std::vector<SignInContent::Person>& People(Provider provider) const;
    const SignInContent::Person* Find(Provider provider, const std::string& id) const;
    /// False for somebody the provider does not know.
    bool LogIn(Provider provider, const std::string& id);
    void LogOut(Provider provider);
    /// Empty when nobody is signed in.
    std::string SignedIn(Provider provider) const;
    /// Made afresh for each run and never stored; empty when nobody is signed in.
    std::string AccessToken(Provider provider);
    /// Whether the provider still lets this person into the game.
    Api::SignInCredentialState CredentialState(Provider provider, const std::string& id) const;
    void Revoke(Provider provider);
    /// Whether the platform offers the provider at all.
    bool IsSupported(Provider provider) const;
    void SetSupported(Provider provider, bool supported);

    /// The provider's web answers: "/me", "/me/picture" and the pictures themselves. Null for an
    /// address that is not the provider's.
    std::optional<std::pair<int32_t, std::string>> Answer(std::string_view url);

private:
    std::string Key(Provider provider, std::string_view what) const;

    Context& _context;
    std::map<Provider, std::string> _tokens;
};

/// A square picture of a disc in that colour on a darker ground, as a PNG file.
std::string DiscPicture(uint32_t colour, int size);

}  // namespace Backend
