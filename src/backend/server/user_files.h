#pragma once

#include "backend/server/game_server.h"

namespace Backend {

// Each user has a temporary and a lasting area that all users can read. Paths and user ids may
// come from strangers, so they are only ever keys.

/// A relative path of plain segments: no "..", ".", empty segment, backslash or control character.
bool IsSafeRemotePath(std::string_view path);
/// One plain name, which may become part of a file name.
bool IsSafeUserId(std::string_view user);

Reply StoreUserFile(const ServerCall& call, const std::string& path, bool temporary,
                    const Bytes& data);
Reply FetchUserFile(const ServerCall& call, const std::string& owner, const std::string& path,
                    bool temporary);
/// Copies a file from the content's "downloads" folder.
Reply FetchContentFile(const ServerCall& call, const std::string& path, const std::string& output);

// Newest first.
nlohmann::json ListFilesForCurrentUser(const ServerCall& call, const nlohmann::json& request);
nlohmann::json ListFilesForAllUsers(const ServerCall& call, const nlohmann::json& request);

}  // namespace Backend
