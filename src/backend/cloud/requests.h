#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/cloud/save_game.h"

namespace Backend {

struct Reply {
    enum class Outcome { Success, ServerError, HttpError, Cancelled };

    static Reply Success(std::string_view body = {});
    static Reply ServerError(int32_t code, std::string message);
    static Reply HttpError(int32_t status, std::string message);

    Outcome outcome = Outcome::Cancelled;
    int32_t httpStatus = 0, errorCode = 0;
    std::string message;
    Owned<ByteArray> body;
};

/// A remote call or a file transfer.
struct Request final : Object {
    /// The server's side, run for the user who started the request.
    using Answer = std::function<Reply(const std::string& user)>;

    explicit Request(Answer serverSide) : answer(std::move(serverSide)) {}
    int32_t ClassCode() const override { return 6; }
    bool Ended(Reply::Outcome outcome) const { return reply && reply->outcome == outcome; }

    Answer answer;
    std::string user;  ///< empty until it is started
    float secondsWaited = 0;
    std::optional<Reply> reply;
};

/// Carries requests to the cloud, and gives up on those that get no answer.
class Requests {
public:
    Requests(Context& context, Accounts& accounts, SaveGame& saves)
        : _context(context), _accounts(accounts), _saves(saves) {}
    ~Requests();

    /// False if it was started before.
    bool Start(Request& request);
    void Tick(float elapsedSeconds);

private:
    std::optional<Reply> Send(Request& request);
    Reply Answer(const Request& request);

    Context& _context;
    Accounts& _accounts;
    SaveGame& _saves;
    std::vector<Owned<Request>> _running;
};

}  // namespace Backend
