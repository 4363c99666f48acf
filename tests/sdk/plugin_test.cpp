/*
 * Tests of the plugin layer between the game and the SDK's native side: callbacks queued for the
 * main thread, timers, delegates, wrappers, live values, conversions, caches and data blobs. Many
 * of them note what was called in the fixture's `heard` list, run frames or pump, and then compare
 * the list, so the place of each check among the frames is part of what is tested. Some close and
 * open the game, or destroy and set up the plugin, to see what outlives it.
 */
#include <thread>

#include "engine/content/files.h"
#include "engine/core/time.h"
#include "sdk/community/device/notification_manager.h"
#include "sdk/community/device/timing.h"
#include "sdk/core/delegate_wrapper.h"
#include "sdk/core/types/caches.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/key_values.h"
#include "sdk/sdk_test.h"

namespace Testing {

namespace {

using namespace Tolvane;
using Economy::KeyValues;
using PluginTest = SdkTest;

TEST_F(PluginTest, AThrowingCallbackLosesNothingAndNewWorkWaitsAFrame) {
    ExpectError("slipped");
    PluginInterface::EnsureSetup();
    RunFrames();
    PluginInterface::QueueRunOnMainThread([] { throw std::runtime_error("slipped"); });
    // The throwing callback is already in the queue ahead of this one, so "first" is heard only if
    // the exception does not stop the rest. The join makes sure that the callback is queued before
    // the frame runs.
    std::thread([this] {
        PluginInterface::QueueRunOnMainThread([this] {
            heard.push_back("first");
            // Queued while the queue is being worked through, so it has to wait: the check after
            // the next frame finds "first" alone, and "second" comes one frame later.
            PluginInterface::QueueRunOnMainThread(Note("second"));
        });
    }).join();
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("first"));
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("second"));
}

TEST_F(PluginTest, TimersAdvanceFiveTimesASecondAtMostEvenWhilePaused) {
    // With the scale at 0 the game's time stands still, so any line in the log comes from timers
    // that do not follow it.
    Engine::Time::SetScale(0);
    // Each core update shows the one notification that is due, and so leaves one line.
    for (int frame = 0; frame < 120; ++frame) {
        Notifications::NotificationManager::ShowNotificationNow("tick", "");
        RunFrames();
    }
    // Ten updates at five a second are two seconds' worth; nine allows for where the first one
    // falls. An update on each frame would leave 120 lines.
    EXPECT_THAT(std::ranges::count(DataFile("notifications.log"), '\n'), testing::AnyOf(9, 10));
}

TEST_F(PluginTest, AOneShotDelegateRunsOnceAndOnlyForItsSignature) {
    PluginInterface::EnsureSetup();
    // The true makes it a one-shot delegate. The call with a Flag does not fit its int32_t and
    // must not use it up, the call with 2 runs it, and the call with 3 finds it spent.
    const auto id = DelegateWrapper::CacheDelegate(
        [this](int32_t value) { heard.push_back(std::to_string(value)); }, true);
    DelegateWrapper::NativeDelegateFunction(id, Native::Flag{1});
    DelegateWrapper::NativeDelegateFunction(id, 2);
    DelegateWrapper::NativeDelegateFunction(id, 3);
    Pump();
    EXPECT_THAT(heard, ElementsAre("2"));
}

TEST_F(PluginTest, WrappersAndEventBindingsSurviveADestroyAndANewSetUp) {
    const auto cash = Economy::CurrencyCollection::GetCurrency("Cash");
    Economy::Currency::Events().OnBalanceChange.Add(nullptr, Note("changed"));
    PluginInterface::EnsureDestroy();
    // The wrapper outlives the native side and reads 0 while there is none. After the new setup
    // the same wrapper works again: the starting 1000 and the award of 1 make 1001.
    EXPECT_EQ(cash->Balance(), 0);
    PluginInterface::EnsureSetup();
    EXPECT_EQ(cash->AwardCurrency("test", 1), 1001);
    // The award only queues the event. The listener, added before the destroy, hears it once the
    // queue is pumped.
    EXPECT_TRUE(heard.empty());
    Pump();
    EXPECT_THAT(heard, ElementsAre("changed"));
}

TEST_F(PluginTest, WithoutASeedAWorkerAnswersAndListenersStayOnTheMainThread) {
    // The options are read when the game opens, so the seed has to go before the reopen.
    options.seed.reset();
    Reopen();
    int changes = 0;
    Economy::Currency::Events().OnBalanceChange.Add(
        nullptr,
        [&, main = std::this_thread::get_id()] { changes += std::this_thread::get_id() == main; });
    CloudServices::ServiceStart(false);
    for (int round = 0; round < 20; ++round) {
        Economy::CurrencyCollection::GetCurrency("Cash")->AwardCurrency("test", 1);
        EXPECT_EQ(WriteDiary("busy"), DataObjectManager::Status::SaveSuccessful);
        CloudServices::SyncImmediately();
        RunFrames();
    }
    EXPECT_TRUE(RunUntil(
        [&] {
            // The worker runs in real time, so each check gives it a real millisecond; frames
            // alone could pass before it has answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return changes == 20 && CloudServices::Synchronised();
        },
        60));
}

TEST_F(PluginTest, LiveValuesComeFromTheContentAndOtherwiseFromTheCaller) {
    EXPECT_EQ(KeyValues::GetKeyValue("plain", 50), 5);
    EXPECT_EQ(KeyValues::GetKeyValue("varied", 50), 2);
    EXPECT_EQ(KeyValues::GetKeyValueDefault("varied", 50), 1);
    // A null key is no error: the caller's own value comes back.
    EXPECT_EQ(KeyValues::GetKeyValue(nullptr, 7), 7);
    EXPECT_THAT([] { KeyValues::GetKeyValue(2); },
                testing::ThrowsMessage<Helpers::ArgumentOutOfRangeException>(
                    "Value should be in the range 0 - 1 inclusive."));

    Reopen();
    Engine::WriteFile(scratch.Path() / "edited/values.yaml", "keyValues: {plain: 6}");
    Native::tolvaneSimulation_setContentFolder((scratch.Path() / "edited").c_str());
    // Starts as true so that the false below must have been written by the lookup. The new content
    // has only "plain", so "varied" falls back to the caller's 50.
    bool found = true;
    EXPECT_EQ(KeyValues::GetKeyValue("plain", 50), 6);
    EXPECT_EQ(KeyValues::GetKeyValue("varied", 50, &found), 50);
    EXPECT_FALSE(found);
}

TEST_F(PluginTest, TextsAndTimesCrossUnharmed) {
    const std::string text = "Zoë ✓ 🏒";
    EXPECT_EQ(Types::JXString(text).Value(), text);
    EXPECT_EQ(Types::JXString("").Value(), "");
    // The literal is split because the b would otherwise be read as another hex digit of \xAF.
    // Each broken sequence, the overlong pair and the one cut short at the end, becomes a single
    // replacement character.
    EXPECT_EQ(BorrowedUtf8("a\xC0\xAF"
                           "b\xE2\x82"),
              "a\uFFFDb\uFFFD");
    EXPECT_THROW(Types::JXString(nullptr), Helpers::ArgumentException);

    using namespace Native::PluginHelpers;
    // Seconds count from the start of 2001 here, and a fraction of 0.4 milliseconds is dropped.
    EXPECT_EQ(MarshalFromSecondsSinceEpoch(0.0004), Engine::DateTime::FromParts({2001, 1, 1}));
    EXPECT_THROW(MarshalFromSecondsSinceEpoch(1e300), Helpers::ArgumentOutOfRangeException);
    EXPECT_EQ(Device::Timing::SecondsSince1970Epoch(), Device::Timing::CurrentTime().UnixSeconds());
    // Fractions are cut towards zero, so -1.9 gives -1 and not -2, and a span too long for an int
    // stops at its largest value.
    EXPECT_EQ(WholeSeconds(TimeSpan(-1.9)), -1);
    EXPECT_EQ(WholeSeconds(TimeSpan(1e12)), std::numeric_limits<int>::max());
}

TEST_F(PluginTest, ATrackingCacheIsPurgedOnlyByAWholeWalk) {
    const Types::JXString a("a"), b("b"), c("c");
    const auto list = [&] {
        // The list holds a and b only, so c is the entry that a purge should drop.
        return Indexed([] { return 2; }, [&](int index) { return (index ? b : a).Ptr(); });
    };
    ObjectFlatCache<Types::BaseObject> cache;
    const auto stale = cache.GetOrAddCachedObject(c.Ptr());

    // Only the first element is taken, so this walk never reaches its end and c must stay cached.
    // The distance below walks to the end, which drops c and keeps the wrapper of a.
    const auto first = *cache.WrapAndPurge(list()).begin();
    EXPECT_EQ(cache.GetOrAddCachedObject(c.Ptr()), stale);
    EXPECT_EQ(std::ranges::distance(cache.WrapAndPurge(list())), 2);
    EXPECT_EQ(cache.GetOrAddCachedObject(a.Ptr()), first);
    EXPECT_NE(cache.GetOrAddCachedObject(c.Ptr()), stale);
}

TEST_F(PluginTest, ABlobKeepsItsItemsThroughAFileAndObeysItsLocks) {
    Types::JXKeyedDataBlob blob("summary.blob"), inner;
    inner.PutItem("depth", 2);
    blob.PutItem("a", 7);
    blob.PutItem("b", "x");
    blob.PutItem("c", std::vector<int32_t>{1, -2});
    blob.PutItem("d", inner);
    blob.DisableModify();
    // Comes after DisableModify and has no effect: the copy read back below still has 7.
    blob.PutItem("a", 8);
    ASSERT_TRUE(blob.WriteToFile());

    Types::JXKeyedDataBlob copy("summary.blob");
    ASSERT_TRUE(copy.ReadFromFile());
    EXPECT_EQ(copy.ToString(),
              "JXKeyedDataBlob['a'<integer>=7, 'b'<string>=x, 'c'<integer array>=1 -2, 'd'<unknown "
              "type>, ]");
    // The second argument is the fallback and also sets the type asked for. "b" holds text, so
    // asking for a number gives the fallback 5, just as a missing key does.
    EXPECT_EQ(copy.GetItem("d", blob).GetItem("depth", 0), 2);
    EXPECT_EQ(copy.GetItem("b", 5), 5);
    EXPECT_EQ(copy.GetItem("missing", inner), inner);

    // A file cut to 20 bytes must fail to read as a whole, and the four items read earlier stay in
    // the copy.
    Engine::WriteFile(options.dataFolder / "tolvane/summary.blob",
                      DataFile("summary.blob").substr(0, 20));
    EXPECT_FALSE(copy.ReadFromFile());
    EXPECT_EQ(copy.ItemCount(), 4);
}

}  // namespace

}  // namespace Testing
