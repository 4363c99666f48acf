#pragma once

#include "backend/server/game_server.h"

namespace Backend {

// Each user has a temporary and a lasting area that all users can read. Paths and user ids may
// come from strangers, so they are only ever keys.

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
