#include "backend/server/user_files.h"

#include <re2/re2.h>

#include <algorithm>
#include <ranges>

#include <nlohmann/json.hpp>

#include "backend/content/content.h"
#include "backend/server/request_members.h"
#include "backend/store/files.h"

namespace Backend {

namespace {

constexpr size_t kLongestPath = 512, kLargestFile = 16 * 1024 * 1024;
constexpr int64_t kTemporaryLifetime = 30 * kSecondsPerDay;
constexpr int32_t kBadRequest = 400, kNotFound = 404, kTooLarge = 413, kCannotStore = 507;

constexpr std::string_view kNoSuchKey =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Error><Code>NoSuchKey</Code><Message>There is no such file.</Message></Error>";

/// Lists everybody's files if `owner` is empty.
nlohmann::json List(const ServerCall& call, const nlohmann::json& request,
                    const std::string& owner) {
    nlohmann::json filter = request.value("FileFilter", nlohmann::json());
    if (!filter.is_object()) filter = nlohmann::json::object();
    const auto bound = [&](const char* flag, const char* key, int64_t otherwise) -> int64_t {
        return filter.value(flag, false) ? Member<int32_t>(filter, key, 0) : otherwise;
    };
    const RE2 pattern(filter.value("HasPathFilter", false) ? filter.value("PathFilter", "") : "",
                      RE2::Quiet);
    if (!pattern.ok()) throw std::invalid_argument("Bad path filter: " + pattern.error());
    constexpr int64_t kAny = std::numeric_limits<int32_t>::max();
    const int64_t days = std::abs(bound("HasRelativeDateFilter", "DateFilterRelativeDays", kAny));

    const int32_t most = Member<int32_t>(request, "MaxFiles", 10);

    auto files = nlohmann::json::array(), users = nlohmann::json::array();
    for (const Row& file : call.context.cloud.Query(
             "SELECT path, user FROM files WHERE ?1 IN ('', user) AND temporary = ? AND modified "
             ">= ? "
             "AND length(data) BETWEEN ? AND ? ORDER BY modified DESC, user, path",
             {owner, int64_t{request.value("UseTemporaryLocation", true)},
              call.context.Now() - days * kSecondsPerDay,
              bound("HasFileSizeFilter", "FileSizeFilterMinimum", 0),
              bound("HasFileSizeFilter", "FileSizeFilterMaximum", kAny)})) {
        if (std::ssize(files) >= most) break;
        if (!RE2::PartialMatch(file.Text(0), pattern)) continue;
        files.push_back(file.Text(0));
        users.push_back(file.Text(1));
    }
    return {{"Success", true}, {"FileList", files}, {"UserList", users}};
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ' || c == 0x7F;
    });
}

}  // namespace

bool IsSafeRemotePath(std::string_view path) {
    if (path.empty() || path.size() > kLongestPath) return false;
    for (const auto segment : std::views::split(path, '/')) {
        if (!IsPlainName(std::string_view(segment.begin(), segment.end()))) return false;
    }
    return true;
}

bool IsSafeUserId(std::string_view user) {
    return user.size() <= kLongestPath && IsPlainName(user);
}

Reply StoreUserFile(const ServerCall& call, const std::string& path, bool temporary,
                    const Bytes& data) {
    if (!IsSafeRemotePath(path)) return Reply::HttpError(kBadRequest, "Bad path.");
    if (data.size() > kLargestFile) return Reply::HttpError(kTooLarge, "The file is too large.");
    Database& cloud = call.context.cloud;
    const Instant now = call.context.Now();
    cloud.Run("DELETE FROM files WHERE user = ? AND temporary AND modified < ?",
              {call.user, now - kTemporaryLifetime});
    cloud.Run("INSERT OR REPLACE INTO files VALUES (?, ?, ?, ?, ?)",
              {call.user, int64_t{temporary}, path, data, now});
    return Reply::Success();
}

Reply FetchUserFile(const ServerCall& call, const std::string& owner, const std::string& path,
                    bool temporary) {
    if (!IsSafeRemotePath(path) || !IsSafeUserId(owner))
        return Reply::HttpError(kBadRequest, "Bad path or user.");
    const auto file = call.context.cloud.First(
        "SELECT data FROM files WHERE user = ? AND temporary = ? AND path = ?",
        {owner, int64_t{temporary}, path});
    return Reply::Success(file ? std::string_view(file->Text(0)) : kNoSuchKey);
}

Reply FetchContentFile(const ServerCall& call, const std::string& path, const std::string& output) {
    const std::filesystem::path root = call.context.content.folder / "downloads";
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, noFolder)) {
        if (entry.path().lexically_relative(root).generic_string() != path) continue;
        const auto content = ReadFile(entry.path(), kLargestFile);
        if (!content) break;
        return ReplaceFile(output, *content)
                   ? Reply::Success()
                   : Reply::HttpError(kCannotStore, "Cannot write " + output);
    }
    return Reply::HttpError(kNotFound, "There is no such file.");
}

nlohmann::json ListFilesForCurrentUser(const ServerCall& call, const nlohmann::json& request) {
    nlohmann::json response = List(call, request, call.user);
    response.erase("UserList");
    return response;
}

nlohmann::json ListFilesForAllUsers(const ServerCall& call, const nlohmann::json& request) {
    return List(call, request, "");
}

}  // namespace Backend
