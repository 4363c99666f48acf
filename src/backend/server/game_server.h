#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "backend/cloud/requests.h"

namespace Backend {

/// Who is calling. A server works on `context.cloud`, inside one transaction.
struct ServerCall {
    Context& context;
    Accounts& accounts;
    const std::string& user;
};

/// A method of the game server. What it throws becomes a server error and undoes its changes.
using RemoteMethod = nlohmann::json (*)(const ServerCall& call, const nlohmann::json& parameters);
using RemoteMethodName = std::pair<std::string, std::string>;  ///< class and method

Reply CallGameServer(const ServerCall& call, const RemoteMethodName& name, const std::string& json);

}  // namespace Backend
