/*
 * Simulates sign-in with two providers, using people listed in the content, and answers the web
 * requests a client would make about them. The signed-in id, revoked flags and support switches
 * live in the settings, while access tokens are created on demand and held in `_tokens`. `LogIn`,
 * `LogOut` and `Revoke` keep the two in step by erasing the token whenever the sign-in changes.
 * `Answer` checks requests against that state and draws profile pictures through `DiscPicture`,
 * which writes a PNG without a compression library.
 */
#include "backend/community/sign_in_providers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/content/content.h"
#include "backend/content/content_node.h"
#include "backend/core/text.h"

namespace Backend {

namespace {

constexpr int32_t kOk = 200, kUnauthorised = 401, kNotFound = 404;
constexpr int kLargestPicture = 512;

// The names are content keys as well as parts of setting keys, so changing one loses touch with
// stored sign-ins.
std::string_view NameOf(Api::SignInProvider provider) {
    return provider == Api::SignInProvider::Apple ? "apple" : "facebook";
}

/// Quotes a text for JSON.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        if (static_cast<unsigned char>(letter) < 0x20) {
            quoted += fmt::format("\\u{:04x}", letter);
            continue;
        }
        quoted += letter;
    }
    return quoted + "\"";
}

void AppendBigEndian(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, static_cast<uint32_t>(data.size()));
    // PNG counts only the data in a chunk's length but takes the checksum over type and data,
    // hence the joined body.
    const std::string body = std::string(type) + std::string(data);
    png += body;
    AppendBigEndian(png, Checksum(body));
}

}  // namespace

SignInContent SignInContent::Read(const ContentNode& node) {
    SignInContent content;
    content.graphHost = node["graphHost"].Text(content.graphHost);
    for (const auto provider : {Api::SignInProvider::Facebook, Api::SignInProvider::Apple}) {
        for (const ContentNode& person : node[NameOf(provider)].Children()) {
            Person& added = content.people[provider].emplace_back();
            added.id = person.Required("id").Text();
            added.name = person["name"].Text();
            const std::string colour = person["colour"].Text("#4A78C8");
            if (colour.size() != 7 || colour[0] != '#')
                person["colour"].Fail("a colour is #RRGGBB");
            // "#4A78C8" becomes 0x4A78C8, with red in the highest of the three bytes, as
            // `DiscPicture` expects.
            added.colour = static_cast<uint32_t>(std::stoul(colour.substr(1), nullptr, 16));
        }
    }
    return content;
}

const std::vector<SignInContent::Person>& SignInProviders::People(Provider provider) const {
    // A provider without people has no map entry, so a lasting empty list is needed to return by
    // reference.
    static const std::vector<SignInContent::Person> kNobody;
    const auto found = _context.content.signIn.people.find(provider);
    return found == _context.content.signIn.people.end() ? kNobody : found->second;
}

const SignInContent::Person* SignInProviders::Find(Provider provider, const std::string& id) const {
    const auto& people = People(provider);
    const auto found = std::ranges::find(people, id, &SignInContent::Person::id);
    return found == people.end() ? nullptr : &*found;
}

bool SignInProviders::LogIn(Provider provider, const std::string& id) {
    // An unknown id leaves any current sign-in untouched.
    if (!Find(provider, id)) return false;
    _context.settings.Set(Key(provider, "person"), id);
    // Logging in again grants access anew, so an earlier revocation of this person is lifted.
    _context.settings.Set(Key(provider, "revoked:" + id), 0);
    _tokens.erase(provider);
    return true;
}

void SignInProviders::LogOut(Provider provider) {
    _context.settings.Set(Key(provider, "person"), "");
    _tokens.erase(provider);
}

std::string SignInProviders::SignedIn(Provider provider) const {
    return _context.settings.Text(Key(provider, "person"));
}

std::string SignInProviders::AccessToken(Provider provider) {
    if (SignedIn(provider).empty()) return {};
    std::string& token = _tokens[provider];
    // The token is made on first request and stored through the reference, so later calls and
    // `Answer` see the same one.
    if (token.empty()) token = _context.NewId() + _context.NewId();
    return token;
}

Api::SignInCredentialState SignInProviders::CredentialState(Provider provider,
                                                            const std::string& id) const {
    if (!Find(provider, id)) return Api::SignInCredentialState::NotFound;
    return _context.settings.Number(Key(provider, "revoked:" + id))
               ? Api::SignInCredentialState::Revoked
               : Api::SignInCredentialState::Authorized;
}

void SignInProviders::Revoke(Provider provider) {
    // The id is read first because `LogOut` clears it. The flag is kept per person and outlasts
    // the logout, until that person logs in again.
    const std::string id = SignedIn(provider);
    if (id.empty()) return;
    _context.settings.Set(Key(provider, "revoked:" + id), 1);
    LogOut(provider);
}

bool SignInProviders::IsSupported(Provider provider) const {
    // A desktop offers the social network's sign-in; the other only once a tester says so.
    const std::string key = Key(provider, "unsupported");
    // The two keys have opposite senses, so a number of zero leaves each provider at its default.
    // `SetSupported` must write the same key that is read here.
    return provider == Provider::Facebook ? _context.settings.Number(key) == 0
                                          : _context.settings.Number(Key(provider, "supported"));
}

void SignInProviders::SetSupported(Provider provider, bool supported) {
    if (provider == Provider::Facebook)
        _context.settings.Set(Key(provider, "unsupported"), supported ? 0 : 1);
    else
        _context.settings.Set(Key(provider, "supported"), supported ? 1 : 0);
}

// No value means the address belongs to another host; a recognised host always gets a status and a
// body, even for errors.
std::optional<std::pair<int32_t, std::string>> SignInProviders::Answer(std::string_view url) {
    const std::string& host = _context.content.signIn.graphHost;
    // The slash is required so that a longer host name doesn't match: with host "abc", "abc/me"
    // passes and "abcd/me" does not.
    if (!url.starts_with(host) || url.size() == host.size() || url[host.size()] != '/')
        return std::nullopt;
    url.remove_prefix(host.size());
    const size_t mark = std::min(url.find('?'), url.size());
    const std::string_view path = url.substr(0, mark);
    // Without a question mark, `mark` equals the size. The `min` keeps `substr` from throwing on a
    // start one past the end, and the query is then empty.
    const auto query = QueryOf(url.substr(std::min(mark + 1, url.size())));

    // Pictures are served before the token check because the address handed out by "/me/picture"
    // carries no token.
    if (path.starts_with("/picture/")) {
        const auto* person = Find(Provider::Facebook,
                                  std::string(path.substr(std::string_view("/picture/").size())));
        if (!person) return std::pair{kNotFound, std::string("{}")};
        const auto size = query.find("size");
        int pixels = size == query.end() ? 128 : std::atoi(size->second.c_str());
        // `atoi` gives 0 for text that isn't a number, which becomes 1 pixel; 9999 becomes 512.
        pixels = std::clamp(pixels, 1, kLargestPicture);
        return std::pair{kOk, DiscPicture(person->colour, pixels)};
    }

    const auto token = query.find("access_token");
    const std::string signedIn = SignedIn(Provider::Facebook);
    const std::string expected = AccessToken(Provider::Facebook);
    // With nobody signed in, `expected` is empty and the request is refused whatever token it
    // brings.
    if (token == query.end() || expected.empty() || token->second != expected)
        return std::pair{kUnauthorised, std::string(R"({"error":{"message":"Invalid token"}})")};
    const auto* person = Find(Provider::Facebook, signedIn);
    if (path == "/me") {
        return std::pair{
            kOk, fmt::format(R"({{"id":{},"name":{}}})", Quoted(person->id), Quoted(person->name))};
    }
    if (path == "/me/picture") {
        const auto width = query.find("width");
        const std::string size = width == query.end() ? "128" : width->second;
        // The client gets an address instead of image data. Fetching it comes back to the picture
        // branch above, with the size already in range.
        const std::string address =
            fmt::format("{}/picture/{}?size={}", host, person->id,
                        std::clamp(std::atoi(size.c_str()), 1, kLargestPicture));
        return std::pair{kOk, fmt::format(R"({{"data":{{"url":{}}}}})", Quoted(address))};
    }
    return std::pair{kNotFound, std::string(R"({"error":{"message":"Unknown path"}})")};
}

std::string SignInProviders::Key(Provider provider, std::string_view what) const {
    return fmt::format("signIn.{}.{}", NameOf(provider), what);
}

// Draws a disc on a ground of a third of its brightness, as a square RGB image. For 0x4A78C8 the
// disc is 74, 120, 200 and the ground 24, 40, 66.
std::string DiscPicture(uint32_t colour, int size) {
    const std::array<uint8_t, 3> disc{static_cast<uint8_t>(colour >> 16),
                                      static_cast<uint8_t>(colour >> 8),
                                      static_cast<uint8_t>(colour)};
    const std::array<uint8_t, 3> ground{static_cast<uint8_t>(disc[0] / 3),
                                        static_cast<uint8_t>(disc[1] / 3),
                                        static_cast<uint8_t>(disc[2] / 3)};
    std::string rows;
    // Pixel centres run from 0 to size - 1, so 128 pixels give a middle of 63.5 and a radius of
    // 51.2, and the disc is symmetrical.
    const float middle = (static_cast<float>(size) - 1) / 2,
                radius = static_cast<float>(size) * 0.4F;
    for (int y = 0; y < size; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - middle, dy = static_cast<float>(y) - middle;
            const auto& pixel = dx * dx + dy * dy <= radius * radius ? disc : ground;
            rows.append(reinterpret_cast<const char*>(pixel.data()), pixel.size());
        }
    }

    // The rows as a zlib stream of stored blocks.
    std::string stream = "\x78\x01";
    // A stored block holds its length in 16 bits. At 128 pixels the rows take 128 * 385 = 49280
    // bytes and fit in one block; at 512 they take 786944 and need 13.
    constexpr size_t kLargestBlock = 65535;
    for (size_t at = 0; at < rows.size() || at == 0; at += kLargestBlock) {
        const size_t length = std::min(kLargestBlock, rows.size() - at);
        // The first byte marks the last block with 1. Length and complement follow, low byte
        // first: 49280 is 0xC080 and gives 80 C0 7F 3F.
        stream += static_cast<char>(at + length >= rows.size() ? 1 : 0);
        stream += static_cast<char>(length & 0xFF);
        stream += static_cast<char>(length >> 8);
        stream += static_cast<char>(~length & 0xFF);
        stream += static_cast<char>((~length >> 8) & 0xFF);
        stream.append(rows, at, length);
        if (rows.empty()) break;
    }
    // This is the Adler-32 checksum that ends a zlib stream. It covers the uncompressed rows, not
    // the block headers, and is written high byte first, unlike the block lengths.
    uint32_t a = 1, b = 0;
    for (const char byte : rows) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    AppendBigEndian(stream, (b << 16) | a);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(size));
    AppendBigEndian(header, static_cast<uint32_t>(size));
    // The explicit length of 5 keeps the zero bytes, at which a plain literal would be cut off.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, plain
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace Backend
