/*
 * Keeps one token for each combination of kind, id, number and scope in a locked table from which
 * nothing is removed.
 */
#include "backend/core/token.h"

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace Backend {

Handle TokenFor(Kind kind, std::string_view id, int64_t number, std::string_view scope) {
    using Name = std::tuple<Kind, std::string_view, int64_t, std::string_view>;
    static std::mutex mutex;
    static std::map<Name, std::unique_ptr<Token>> tokens;

    const std::lock_guard lock(mutex);
    if (const auto found = tokens.find({kind, id, number, scope}); found != tokens.end()) {
        return found->second.get();
    }
    auto token = std::make_unique<Token>(kind, id, number, scope);
    token->MakePermanent();
    // The key only views its strings, so it must view the token's own, not the arguments, which
    // may end with the call. Moving the unique_ptr leaves the token where it is.
    const Name name(kind, token->id, number, token->scope);
    return tokens.emplace(name, std::move(token)).first->second.get();
}

const Token* AsToken(Handle handle, Kind kind) {
    const Token* token = As<Token>(handle);
    return token && token->kind == kind ? token : nullptr;
}

}  // namespace Backend
