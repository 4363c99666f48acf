/*
 * Lists a player's friends and describes each one, joining the regulars that content defines for
 * the local service with the friends kept in the cloud. Both are handed out as friend tokens, and
 * the token's scope tells them apart. A local friend leads on to a single mapping token with the
 * same id, through which the name, picture and hash are found in the content; a cloud friend has
 * no mapping and is looked up among the accounts. Portraits are drawn here from a name and need no
 * stored image.
 */
#include "backend/api/social.h"
#include "backend/cloud/summary.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

using Regular = LocalServiceContent::Regular;

/// The scope of a friend's token if they are of the local service; a cloud friend's is empty.
constexpr std::string_view kLocal = "local";

/// A head and shoulders on a colour that follows from the name.
Owned<Image> DrawPortrait(const std::string& name, int32_t width, int32_t height) {
    constexpr int32_t kLargestSide = 512;
    // The mask clears two bits of each colour channel, so none exceeds 0x9F and the light figure
    // stands out. A digest that begins "ff8040" gives 0x9F8000.
    constexpr uint32_t kOpaque = 0xFF000000, kFigure = 0xFFF0E8E0, kDarkened = 0x9F9F9F;
    if (name.empty() || width < 1 || height < 1) return {};
    // The limit applies to each side separately, so a request for 1024 by 256 yields 512 by 256.
    width = std::min(width, kLargestSide);
    height = std::min(height, kLargestSide);
    const auto backdrop =
        static_cast<uint32_t>(std::stoul(Digest(name).substr(0, 6), nullptr, 16) & kDarkened) |
        kOpaque;

    std::vector<int32_t> pixels;
    for (int32_t row = 0; row < height; ++row) {
        for (int32_t column = 0; column < width; ++column) {
            // Taken at the centre of the pixel as fractions of the picture, with `x` measured from
            // the middle. In a picture 4 wide, column 0 is at 0.125 - 0.5 = -0.375.
            const double x = (column + 0.5) / width - 0.5, y = (row + 0.5) / height;
            // The head spans 0.18 to 0.58 of the height. The shoulders are a larger circle centred
            // just below the lower edge, so only its top, from 0.62 down, is seen. In a picture
            // that is not square both become ellipses.
            const bool figure = std::hypot(x, y - 0.38) < 0.2 || std::hypot(x, y - 1.02) < 0.4;
            pixels.push_back(static_cast<int32_t>(figure ? kFigure : backdrop));
        }
    }
    return Owned<Image>::Make(width, height, std::move(pixels));
}

// The colour follows from the device id, not from the display name. While signed out the name is
// empty, for which `DrawPortrait` gives no image.
Owned<Image> OwnPortrait(Handle friends, int32_t width, int32_t height) {
    return DrawPortrait(Enter(friends, Kind::SocialService,
                              [](Device& device, const Token&) {
                                  return device.social.IsSignedIn() ? device.context.deviceId : "";
                              }),
                        width, height);
}

// Calls back even when there is no image, so a request is always answered.
void Answer(CallbackId callback, const Owned<Image>& image) {
    Enter([&](Device& device) { device.context.events.CallBackLending(callback, image); });
}

std::vector<Handle> LocalFriends() {
    return Enter([](Device& device) {
        std::vector<Handle> friends;
        if (!device.social.IsSignedIn()) return friends;
        for (const Regular& regular : device.context.content.localService.regulars)
            friends.push_back(TokenOf(Kind::Friend, &regular, kLocal));
        return friends;
    });
}

// Local friends come first and the list is built anew on each call, so an index holds only while
// nothing changes. With 3 regulars, the first cloud friend is at 3 while signed in and at 0 after
// signing out.
std::vector<Handle> BaseFriends() {
    std::vector<Handle> friends = LocalFriends();
    for (const std::string& user : Enter([](Device& device) { return device.friends.List(); }))
        friends.push_back(TokenFor(Kind::Friend, user));
    return friends;
}

bool IsLocal(Handle person) {
    return AsToken(person, Kind::Friend) && AsToken(person, Kind::Friend)->scope == kLocal;
}

// A mapping token carries only the id, so the regular is looked up in the content at each call.
template <class Body>
auto WithMapping(Handle mapping, Body body) {
    return EnterWith(
        mapping, Kind::FriendMapping,
        [](Device& device, const Token& token) {
            return WithId(device.context.content.localService.regulars, token.id);
        },
        body);
}

}  // namespace

int32_t jxSocialFriends_getBaseFriendCount() {
    return CountOf(BaseFriends());
}
Handle jxSocialFriends_getBaseFriend(int32_t index) {
    return HandleAt(BaseFriends(), index);
}
// Counts local friends only; those in the cloud appear just in the base list.
int32_t jxSocialFriends_getFriendCount(Handle friends) {
    return AsToken(friends, Kind::SocialService) ? CountOf(LocalFriends()) : 0;
}
Handle jxSocialFriends_getFriend(Handle friends, int32_t index) {
    return AsToken(friends, Kind::SocialService) ? HandleAt(LocalFriends(), index) : nullptr;
}
Handle jxSocialFriends_getMyProfileImageR(Handle friends, int32_t width, int32_t height) {
    return OwnPortrait(friends, width, height).HandOver();
}
void jxSocialFriends_requestMyProfileImage(Handle friends, int32_t width, int32_t height,
                                           CallbackId callback) {
    Answer(callback, OwnPortrait(friends, width, height));
}

// Null for a local friend, whose id belongs to the content and not to a cloud account.
Utf8 jxSocialFriend_getUserID(Handle person) {
    return IsLocal(person) ? nullptr : IdOf(person, Kind::Friend);
}

Utf8 jxSocialFriend_getUserName(Handle person) {
    if (IsLocal(person))
        return jxSocialFriendMapping_getName(jxSocialFriend_getFriendMappingByIndex(person, 0));
    return Enter(person, Kind::Friend, [](Device& device, const Token& token) {
        return LendUtf8(device.accounts.PublicName(token.id));
    });
}

Handle jxSocialFriend_getSummaryStatus(Handle person) {
    return Enter(person, Kind::Friend, [](Device& device, const Token& token) {
        return LendSummary(device, token.id, device.accounts.Record(token.id, Documents::kSummary));
    });
}

Bool jxSocialFriend_isGameFriend(Handle person) {
    return Enter(person, Kind::Friend, [](Device& device, const Token& token) {
        return device.friends.IsFriend(token.id);
    });
}
int32_t jxSocialFriend_getMappingCount(Handle person) {
    return IsLocal(person) ? 1 : 0;
}
Handle jxSocialFriend_getFriendMappingByService(Handle person, ServiceType service) {
    return service == ServiceType::Local ? jxSocialFriend_getFriendMappingByIndex(person, 0)
                                         : nullptr;
}
// The mapping takes over the friend's id, which is what lets `WithMapping` find the same regular
// again. Index 0 is the only one, in step with the count above.
Handle jxSocialFriend_getFriendMappingByIndex(Handle person, int32_t index) {
    return IsLocal(person) && index == 0 ? TokenFor(Kind::FriendMapping, IdOf(person, Kind::Friend))
                                         : nullptr;
}
// Takes a mapping, not a friend, unlike the calls above whose handle is a person.
Handle jxSocialFriend_getProfileImageR(Handle mapping, int32_t width, int32_t height) {
    return DrawPortrait(WithMapping(mapping, &Regular::name), width, height).HandOver();
}
void jxSocialFriend_requestProfileImage(Handle mapping, int32_t width, int32_t height,
                                        CallbackId callback) {
    Answer(callback, DrawPortrait(WithMapping(mapping, &Regular::name), width, height));
}

ServiceType jxSocialFriendMapping_getServiceType(Handle mapping) {
    return AsToken(mapping, Kind::FriendMapping) ? ServiceType::Local : ServiceType::Null;
}
Utf8 jxSocialFriendMapping_getSocialID(Handle mapping) {
    return IdOf(mapping, Kind::FriendMapping);
}
Utf8 jxSocialFriendMapping_getName(Handle mapping) {
    return WithMapping(mapping,
                       [](Device&, const Regular& regular) { return LendUtf8(regular.name); });
}
Utf8 jxSocialFriendMapping_getSocialHash(Handle mapping) {
    return WithMapping(
        mapping, [](Device&, const Regular& regular) { return LendUtf8(Digest(regular.id)); });
}

}  // namespace Tolvane::Native
