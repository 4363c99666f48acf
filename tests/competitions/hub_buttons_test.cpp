#include <gmock/gmock.h>

#include <algorithm>

#include "club/screens/club_views.h"
#include "competitions/hub/franchise_hub.h"
#include "economy/rewards/free_rewards_button.h"
#include "economy/rewards/free_rewards_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "fixtures/front_end_test.h"

using Championship::FranchiseHub;
using Championship::HubButton;
using Economy::FreeRewardsButton;
using Economy::FreeRewardsController;

namespace {

using Engine::Scenes::FindObject;

class HubButtonsTest : public Testing::FrontEndTest {
protected:
    static FranchiseHub& Hub() { return *Engine::Scenes::FindComponent<FranchiseHub>(); }
    /// The hub button on the object of that name, as the hub's list holds it.
    template <typename T>
    static T* ListedButton(const char* name) {
        const Engine::SceneObject* object = FindObject(name);
        if (!object) return nullptr;
        T* button = object->GetComponent<T>();
        const auto& listed = Hub().HubButtons;
        const bool inList = std::ranges::any_of(
            listed, [&](const Engine::Ref<HubButton>& b) { return b && b.Get() == button; });
        return inList ? button : nullptr;
    }
    static std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) {
        return text ? text->Value() : "<unwired>";
    }
};

TEST_F(HubButtonsTest, TheTeamButtonShowsTheSquadsOverallsRoundedToEvenItsBarsAndItsShirt) {
    auto* button = ListedButton<Club::TeamButton>("Pages/Franchise/Team");
    ASSERT_NE(button, nullptr);
    auto& averages = Club().Squad().TeamAttributes;
    averages.Overall = 74.5f;
    averages.LineOverall = {75.5f, 70.0f, 62.5f, 58.4f};
    const auto lines = averages.LineOverall;
    button->Refresh();

    EXPECT_EQ(TextOf(button->TeamOverall), "74");
    const std::array texts{button->Line1Overall, button->Line2Overall, button->Line3Overall,
                           button->Line4Overall};
    const std::array bars{button->Line1Bar, button->Line2Bar, button->Line3Bar, button->Line4Bar};
    const char* shown[] = {"76", "70", "62", "58"};
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(TextOf(texts[line]), shown[line]);
        ASSERT_TRUE(bars[line]);
        EXPECT_FLOAT_EQ(bars[line]->Value(), lines[line] * 0.01f);
    }
    ASSERT_TRUE(button->TeamShirt);
    EXPECT_TRUE(button->TeamShirt->Sprite);
}

// Each claim takes one from the count on the badge; once the last is taken the button says when
// the next ladder comes.
TEST_F(HubButtonsTest, TheFreeRewardsButtonCountsWhatIsLeftThenCountsDownToTheNextLadder) {
    auto* button = ListedButton<FreeRewardsButton>("Safe/FreeRewardsButton");
    ASSERT_NE(button, nullptr);
    FreeRewardsController& controller = *FreeRewardsController::Instance();
    const int rows = controller.RewardRowCount();
    ASSERT_GE(rows, 2);
    button->Refresh();
    EXPECT_EQ(TextOf(button->AvailableRewardCountText), std::to_string(rows));
    EXPECT_EQ(TextOf(button->ResetTimerText), "To collect");
    EXPECT_TRUE(button->NotificationGameObject->IsActiveSelf());
    EXPECT_TRUE(button->RewardsAvailable->IsActiveSelf());

    controller.AdvanceClaimedRow("test");
    button->Refresh();
    EXPECT_EQ(TextOf(button->AvailableRewardCountText), std::to_string(rows - 1));
    EXPECT_EQ(TextOf(button->ResetTimerText), "To collect");

    while (*controller.Progress().CurrentCompletedRow < rows - 1)
        controller.AdvanceClaimedRow("test");
    button->Refresh();
    EXPECT_EQ(TextOf(button->AvailableRewardCountText), "0");
    EXPECT_FALSE(button->NotificationGameObject->IsActiveSelf());
    EXPECT_FALSE(button->RewardsAvailable->IsActiveSelf());
    EXPECT_THAT(TextOf(button->ResetTimerText), testing::MatchesRegex("New rewards in [0-9].+"));
}

}  // namespace
