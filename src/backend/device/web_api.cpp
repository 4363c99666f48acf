/*
 * Serves web requests from a simulation. Creating a request stores a function that will answer it,
 * starting it queues that function on the dispatcher, and the getters then poll for the reply. An
 * address is offered to the sign-in providers first, then to the location service; what neither
 * knows gets 404. The location service answers from a setting that the simulation calls at the end
 * change.
 */
#include <map>
#include <string_view>

#include "backend/api/simulation.h"
#include "backend/api/web.h"
#include "backend/cloud/requests.h"
#include "backend/core/text.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

constexpr std::string_view kInEuKey = "locatedInEU";
constexpr int32_t kNotFound = 404, kUnauthorised = 401, kBadRequest = 400;

// The 32 digits and 4 dashes make 36 characters, with dashes at 8, 13, 18 and 23. The cast matters
// because isxdigit is undefined for negative values.
bool IsKeyShaped(std::string_view key) {
    // 8-4-4-4-12 hexadecimal digits.
    if (key.size() != 36) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? key[i] != '-' : !std::isxdigit(static_cast<unsigned char>(key[i]))) return false;
    }
    return true;
}

Reply WithStatus(int32_t status, std::string_view body) {
    // Built as a success so that the reply carries a body along with its status. A 401 made here
    // is therefore a served answer, not a network error.
    Reply reply = Reply::Success(body);
    reply.httpStatus = status;
    return reply;
}

/// The location service: tells whether the device is in the EU, as the simulation says.
Reply AnswerLocation(const Context& context,
                     const std::map<std::string, std::string, std::less<>>& query) {
    const auto key = query.find("access_key");
    // The key is judged before the data, so a request with both wrong gets 401 rather than 400.
    if (key == query.end() || !IsKeyShaped(key->second))
        return WithStatus(kUnauthorised, R"({"Success":false})");
    const auto data = query.find("data");
    if (data == query.end() || data->second != "is_eu")
        return WithStatus(kBadRequest, R"({"Success":false})");
    const bool inEU = context.settings.Number(kInEuKey) != 0;
    return Reply::Success(inEU ? R"({"Success":true,"is_eu":true})"
                               : R"({"Success":true,"is_eu":false})");
}

Reply Answer(const Context& context, std::string_view url) {
    // For "x/csuserlocation?a=1" the mark is 16, which gives the path "x/csuserlocation" and the
    // query "a=1". Without a '?' the path is the whole address, and the second min keeps substr
    // from throwing, so the query is empty.
    const size_t mark = std::min(url.find('?'), url.size());
    const std::string_view path = url.substr(0, mark);
    const std::string_view query = url.substr(std::min(mark + 1, url.size()));
    if (path.ends_with("/csuserlocation")) return AnswerLocation(context, QueryOf(query));
    return Reply::HttpError(kNotFound, "Nothing is served there.");
}

template <class Function>
auto WithRequest(Handle handle, Function read) {
    const std::lock_guard lock(Library::Lock());
    const Request* request = As<Request>(handle);
    // A handle that is no request reads as the zero value of the getter's type: false, 0 or null.
    return request ? read(*request) : decltype(read(*request)){};
}

}  // namespace

Handle vqWebRequest_createGetR(Utf8 url) {
    if (!url) return nullptr;
    return Enter([&](Device& device) {
        // The address is copied because the caller's text need not last until the answer. The
        // device is captured by reference and must outlive the request.
        return HandOver<Request>([&device, address = std::string(url)](const std::string&) {
            // Asked when the request is answered, not when it is created. Status 0 is what
            // vqWebRequest_isNetworkError looks for.
            if (!device.context.IsOnline())
                return Reply::HttpError(0, "The network is unreachable.");
            if (const auto provider = device.signIn.Answer(address))
                return WithStatus(provider->first, provider->second);
            return Answer(device.context, address);
        });
    });
}

Bool vqWebRequest_startConnection(Handle handle) {
    return Enter([&](Device& device) {
        Request* request = As<Request>(handle);
        // A user that is not empty marks a request as started, so a second start returns false and
        // queues nothing.
        if (!request || !request->user.empty()) return false;
        request->user = "web";  // nobody signs in to a web host; this marks it started
        // The queued function holds its own reference, so the caller may release the request
        // before the reply arrives.
        device.context.dispatcher.Later(
            [started = Owned<Request>(request)] { started->reply = started->answer(""); });
        return true;
    });
}

Bool vqWebRequest_isDone(Handle handle) {
    return WithRequest(handle, [](const Request& request) { return request.reply.has_value(); });
}

Bool vqWebRequest_isNetworkError(Handle handle) {
    return WithRequest(handle, [](const Request& request) {
        // False as well while there is no reply yet; a 404 is not a network error, since its
        // status is not 0.
        return request.reply && request.reply->outcome != Reply::Outcome::Success &&
               request.reply->httpStatus == 0;
    });
}

int32_t vqWebRequest_getResponseCode(Handle handle) {
    return WithRequest(handle, [](const Request& request) {
        // 0 means either no reply yet or a network error; the two getters above tell which.
        return request.reply ? request.reply->httpStatus : 0;
    });
}

Handle vqWebRequest_getDownloadedData(Handle handle) {
    return WithRequest(handle, [](const Request& request) {
        // The body stays with the request, and no reference is added here for the caller.
        return request.reply ? request.reply->body.Get() : Handle{};
    });
}

void tolvaneSimulation_setLocatedInEU(Bool inEU) {
    // Stored as 0 or 1. A request already queued but not yet answered sees the new value.
    Enter([&](Device& device) { device.context.settings.Set(kInEuKey, int64_t{inEU != 0}); });
}

Bool tolvaneSimulation_isLocatedInEU() {
    return Enter([](Device& device) { return device.context.settings.Number(kInEuKey) != 0; });
}

}  // namespace Tolvane::Native
