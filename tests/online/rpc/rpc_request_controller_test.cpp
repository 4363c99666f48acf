/*
 * Tests the queue that sends requests to the server one at a time and decides after each attempt
 * whether the record stays. A small component owns a controller, starts an attempt when told to,
 * and receives the reply, noting every call. Tests fill the queue, choose how the next request
 * fails, run one attempt to its end, and then look at the remaining records, the state and the
 * waiting time. The last test calls the server without the queue.
 */
#include "online/rpc/rpc_request_controller.h"

#include <limits>

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "online/files/cs_user_files.h"
#include "online/online_test.h"

namespace {

using namespace Cloud::Rpc;
using Listing = CSUserFiles::RpcRequestListFilesForCurrentUser;
using Controller = RpcRequestController<Listing>;
using State = Controller::RequestState;

/// Lists its own files; a record's `MaxFiles` tells the records apart.
class Lister : public Engine::Component, public IRpcRequestInterface {
public:
    bool ProcessJson(const std::string& className, const std::string& methodName,
                     const std::string& json) override {
        // Noted before the exception, so that a reply which could not be read still shows as
        // delivered.
        calls.push_back(className + "." + methodName);
        if (throws) throw std::runtime_error("unreadable");
        lastReply = json;
        return accepts;
    }
    void Pump() {
        if (!controller.shouldMakeRequest()) return;
        // The attempt is marked as running before the routine starts, so a second call finds the
        // controller busy and does not send the same record twice.
        controller.setRequestInProgress();
        StartRoutine(controller.RpcHttpRequest(
            CSUserFiles::kRpcClassName, CSUserFiles::kRpcMethodListFilesForCurrentUser, this));
    }
    std::vector<int> Pending() const {
        std::vector<int> tags;
        for (const Listing& record : controller.PendingRequests()) tags.push_back(record.MaxFiles);
        return tags;
    }

    // After a failure that keeps its record, 30 seconds have to pass before the next attempt.
    Controller controller{RpcRequestType::kQueuedRequest, 30};
    std::vector<std::string> calls;
    std::string lastReply;
    bool accepts = true, throws = false;
};

}  // namespace

ENGINE_TYPE(Lister, Engine::Component);

namespace {

using testing::ElementsAre;

class RpcRequestControllerTest : public Testing::OnlineTest {
protected:
    Lister& lister = Engine::SceneObject::Create("Lister").AddComponent<Lister>();

    void Put(Controller& controller, std::initializer_list<int> tags) {
        for (int tag : tags) controller.putRequestData(Listing{.MaxFiles = tag});
    }
    /// One attempt, from its start to its end.
    void Attempt() {
        lister.Pump();
        // Fails if the controller was not ready, for example within the interval after a failure,
        // so callers must wait that out first. The assertion leaves this helper only; the test
        // itself goes on.
        ASSERT_TRUE(lister.controller.IsRequestInProgress());
        Await([&] { return !lister.controller.IsRequestInProgress(); });
    }
};

TEST_F(RpcRequestControllerTest, EachOutcomeKeepsOrDropsItsRecord) {
    // Without a fault the server really answers, and accepts and throws then set how the reply is
    // received. After the attempt, kept tells whether the record is still queued and processed
    // whether a reply reached the component.
    struct Case {
        std::optional<Outcome> fault;
        bool accepts, throws;
        State state;
        bool kept, processed;
    };
    // Failures on the way to the server keep the record for another try. An error from the server,
    // a cancelled call or a change of user drops it. A reply that throws counts as failed, yet its
    // record is dropped too, so an unreadable answer cannot hold up the queue.
    const Case cases[] = {
        {std::nullopt, true, false, State::kSucceeded, false, true},
        {Outcome::HttpError, true, false, State::kFailed, true, false},
        {Outcome::NoAnswer, true, false, State::kFailed, true, false},
        {Outcome::ConnectionRefused, true, false, State::kFailed, true, false},
        {Outcome::ServerError, true, false, State::kFailed, false, false},
        {Outcome::Cancelled, true, false, State::kFailed, false, false},
        {Outcome::UserChanged, true, false, State::kFailed, false, false},
        // A rejected reply still counts as an answer, and is not asked again.
        {std::nullopt, false, false, State::kSucceeded, false, true},
        {std::nullopt, true, true, State::kFailed, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "fault " << (test.fault ? int(*test.fault) : -1)
                                        << " accepts " << test.accepts);
        // A new controller for each case, or the interval after a failed one would keep the next
        // from starting.
        lister.controller = Controller(RpcRequestType::kQueuedRequest, 30);
        lister.calls.clear();
        lister.accepts = test.accepts;
        lister.throws = test.throws;
        Put(lister.controller, {1});
        if (test.fault) FailNext(*test.fault);
        Attempt();
        EXPECT_EQ(lister.controller.LastRequestState(), test.state);
        EXPECT_EQ(lister.controller.areRequestsPending(), test.kept);
        EXPECT_EQ(!lister.calls.empty(), test.processed);
    }
    // What is left in the list is the single call of the last case.
    EXPECT_THAT(lister.calls, ElementsAre("csuserfiles.listFilesForCurrentUser"));
}

TEST_F(RpcRequestControllerTest, AReplyReachesItsOwner) {
    Put(lister.controller, {1});
    lister.Pump();
    RunFrames();
    EXPECT_TRUE(lister.calls.empty()) << "answered within the frame";
    Await([&] { return !lister.controller.IsRequestInProgress(); });
    EXPECT_THAT(lister.lastReply, testing::HasSubstr(R"("FileList":[])"));
    EXPECT_LT(lister.controller.getTimeSinceLastSuccess(), 1);
}

TEST_F(RpcRequestControllerTest, ATransientFailureRotatesTheQueueAndWaitsItsInterval) {
    // Before the first success the time since it is the largest float, so it reads as longer ago
    // than any interval.
    EXPECT_EQ(lister.controller.getTimeSinceLastSuccess(), std::numeric_limits<float>::max());
    Put(lister.controller, {1, 2, 3});
    FailNext(Outcome::HttpError);
    Attempt();
    // The failed record 1 moves behind 2 and 3, so one bad record does not block the others.
    EXPECT_THAT(lister.Pending(), ElementsAre(2, 3, 1));
    RunSeconds(25);
    EXPECT_FALSE(lister.controller.shouldMakeRequest());
    // 25 + 6 = 31 seconds, just past the interval of 30. The next attempt sends record 2 and
    // removes it, leaving 3 and 1.
    RunSeconds(6);
    EXPECT_TRUE(lister.controller.shouldMakeRequest());
    Attempt();
    EXPECT_THAT(lister.Pending(), ElementsAre(3, 1));
    // After a success the next goes at once.
    EXPECT_TRUE(lister.controller.shouldMakeRequest());
}

TEST_F(RpcRequestControllerTest, ASingleRequestHoldsOneRecordAtItsHead) {
    lister.controller = Controller(RpcRequestType::kSingleRequest, 30);
    Put(lister.controller, {1, 2});
    // While a record is held a further one is ignored, not swapped in, so 1 stays and 2 is lost.
    EXPECT_THAT(lister.Pending(), ElementsAre(1));
    FailNext(Outcome::HttpError);
    Attempt();
    EXPECT_THAT(lister.Pending(), ElementsAre(1));
    // The fault can be set before the wait, because the component starts no request until Attempt.
    // This failure drops the record, which makes room for 2.
    FailNext(Outcome::ServerError);
    RunSeconds(31);
    Attempt();
    Put(lister.controller, {2});
    EXPECT_THAT(lister.Pending(), ElementsAre(2));
}

TEST_F(RpcRequestControllerTest, NothingStartsWhileTheServerCannotBeReached) {
    Put(lister.controller, {1});
    Tolvane::Cloud::ServerTesting::SetOffline(true);
    EXPECT_FALSE(lister.controller.shouldMakeRequest());
    Tolvane::Cloud::ServerTesting::SetOffline(false);
    EXPECT_TRUE(lister.controller.shouldMakeRequest());
}

TEST_F(RpcRequestControllerTest, WithoutDetailedErrorsEveryFailureReadsAsAnHttpError) {
    for (const Outcome fault : {Outcome::ServerError, Outcome::Cancelled, Outcome::HttpError}) {
        Tolvane::Cloud::RPC<Listing> call(
            CSUserFiles::kRpcClassName, CSUserFiles::kRpcMethodListFilesForCurrentUser, Listing{});
        FailNext(fault);
        const Engine::Wait wait = call.Connect();
        Await(wait.condition);
        // The three flags are true together whatever the fault was, so a caller without detailed
        // errors cannot tell a cancelled call from a failed one.
        EXPECT_TRUE(call.IsHTTPError() && call.IsError() && call.IsCancelled());
    }
}

}  // namespace
