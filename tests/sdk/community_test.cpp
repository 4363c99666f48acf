/*
 * Checks messages, friends, gifts, score tables and timed events against the simulated server, on
 * the economy fixture because rewards end up in balances and items. UseDevice makes another user
 * the current one; what that user sends is seen by the first after switching back and calling
 * Pump. Listeners write to heard, while Wait and Reopen show what time and a restart leave.
 */
#include "engine/core/time.h"
#include "sdk/community/cloud/friends_manager.h"
#include "sdk/community/cloud/gift_manager.h"
#include "sdk/community/cloud/live_events.h"
#include "sdk/community/cloud/user_messaging.h"
#include "sdk/economy_test.h"

namespace Testing {

namespace {

using namespace Tolvane::Cloud::Friends;
using namespace Tolvane::Cloud::Gifts;
using namespace Tolvane::Cloud::LiveEvents;
using namespace Tolvane::Cloud::UserMessaging;
using Tolvane::Cloud::Scores::ScoresManager;
using CommunityTest = EconomyTest;

// The element is copied out, since callers pass temporary lists. The list must not be empty.
template <class List>
auto First(List list) {
    return *list.begin();
}

TEST_F(CommunityTest, AServerMessageArrivesPaysOnceAndStaysRead) {
    StartCloud();
    UserMessage::Events().OnReceived.Add(nullptr, [this](const auto& message) {
        // The type of message depends on a template parameter, so the template keyword is needed
        // for GetPayload to be read as a template.
        heard.push_back(message->template GetPayload<Diary>()->entry);
    });
    Native::tolvaneSimulation_postServerMessage(User().c_str(), "__rcrReward",
                                                R"({"entry": "first place"})", kDay, "Welcome");
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("first place"));
    EXPECT_FALSE(UserMessagingManager::HasPendingUserMessages("other"));

    const auto message = First(UserMessagingManager::GetMessages("__rcrReward"));
    std::vector<int> classes;
    for (const auto& entry : message->RewardBundle()->Entries())
        classes.push_back(entry->ClassType());
    EXPECT_THAT(classes, ElementsAre(28, 29, 30, 31));
    // Both reads return true, so the single payment shows only in the balance below: 25 pucks at
    // the start and 10 from the message make 35, where a second payment would give 45.
    EXPECT_TRUE(message->ReadMessage() && message->ReadMessage());

    Reopen();
    EXPECT_TRUE(First(UserMessagingManager::GetMessages())->MarkedAsRead());
    EXPECT_EQ(Balance("Pucks"), 35);
    EXPECT_EQ(Root()->Items.GetVirtualItemCount("Locked"), 2);
    Wait(kDay);
    EXPECT_EQ(std::ranges::distance(UserMessagingManager::GetMessages()), 0);
}

TEST_F(CommunityTest, TwoUsersBecomeFriendsExchangeAGiftAndShareALeaderboard) {
    StartCloud();
    const std::string ann = User();
    FriendRequest::Events().OnRequestReceived.Add(nullptr, Note("asked"));
    GiftReceived::Events().OnReceived.Add(nullptr, Note("gift"));
    const auto board = ScoresManager::GetSingleLeaderboard("Goals");

    UseDevice("stranger");
    board->SetScore(9, 0);
    UseDevice("bob");
    // Refused because bob is not yet a friend; the same call succeeds once the request has been
    // accepted.
    EXPECT_FALSE(GiftManager::SendGift(ann, "Tip", 2));
    EXPECT_TRUE(FriendsManager::SendFriendRequest(ann));
    EXPECT_FALSE(FriendsManager::SendFriendRequest(ann));
    EXPECT_THROW(First(FriendsManager::SentRequests())->Accept(), std::runtime_error);
    board->SetScore(5, 0);
    UseDevice(nullptr);
    Pump();
    EXPECT_TRUE(First(FriendsManager::ReceivedRequests())->Accept());

    UseDevice("bob");
    EXPECT_TRUE(GiftManager::SendGift(ann, "Tip", 2));
    for (const char* entry : {"old", "new"}) {
        Diary note;
        note.entry = entry;
        UserMessagingManager::SendMessageToFriends("note", note, Tolvane::TimeSpan(kHour), nullptr,
                                                   true);
    }
    UseDevice(nullptr);
    Pump();
    EXPECT_THAT(heard, ElementsAre("asked", "gift"));
    EXPECT_EQ(First(UserMessagingManager::GetMessages())->GetPayload<Diary>()->entry, "new");
    const auto gift = First(GiftManager::ReceivedGifts());
    // A gift pays once. Tip is worth 15 cash and two were sent, so 1000 becomes 1030.
    EXPECT_TRUE(gift->Collect());
    EXPECT_FALSE(gift->Collect());
    EXPECT_EQ(Balance("Cash"), 1030);

    board->IncrementScore(1, 0);
    board->IncrementScore(2, 0);
    EXPECT_FALSE(board->MyGlobalScore()->IsSentToServer());
    Pump();
    EXPECT_TRUE(board->MyGlobalScore()->IsSentToServer());
    const auto rows = [](auto scores) {
        std::string text;
        for (const auto& score : scores)
            text += fmt::format("{}:{} ", score->Rank(), score->Score());
        return text;
    };
    // Ranks are places, not row numbers: bob's 5 holds global rank 2 though this list has no row
    // for it. Among friends he is first, and ann's 1 + 2 = 3 is second.
    EXPECT_EQ(rows(board->GlobalScores()), "1:9 3:3 ");
    EXPECT_EQ(rows(board->FriendsScores()), "1:5 2:3 ");

    // Removing the friend on ann's side has to end it on bob's too.
    EXPECT_TRUE(FriendsManager::RemoveFriend(*First(FriendsManager::Friends())));
    UseDevice("bob");
    EXPECT_EQ(FriendsManager::NumberOfFriends(), 0);
}

TEST_F(CommunityTest, ALiveEventStartsAndEndsByTheClock) {
    const auto cup = LiveEventManager::GetLiveEventType("Cup");
    const auto event = cup->FutureEvents[0];
    LiveEvent::Events().OnEnd.Add(nullptr, Note("ended"));
    event->OnStart.Add(nullptr, Note("started"));
    // Refused before the start, so this 1 must not turn up in the final 1.5.
    EXPECT_FALSE(event->IncrementResultAttribute("wins", 1));

    // Waiting exactly the remaining time is enough: the start moment itself counts as started.
    Wait(event->TimeUntilStart().count());
    EXPECT_THAT(TakeHeard(), ElementsAre("started"));
    EXPECT_EQ(cup->ActiveEvents[0], event);
    EXPECT_EQ(cup->FutureEvents[0]->ID(), 12);
    EXPECT_EQ(event->GetConfigAttribute("periods", 3), 2);
    EXPECT_EQ(event->GetConfigAttribute("missing", "none"), "none");
    EXPECT_THAT(event->GetConfigAttribute("prizes").value(), ElementsAre(50, 20));
    EXPECT_TRUE(event->IncrementResultAttribute("wins", 1.5));

    Wait(kDay);
    EXPECT_THAT(TakeHeard(), ElementsAre("ended"));
    EXPECT_EQ(cup->PastEvents[0]->GetResultAttributeValue("wins"), 1.5);
}

}  // namespace

}  // namespace Testing
