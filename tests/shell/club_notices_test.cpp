/*
 * Makes the stored club unreadable, relaunches twice and checks what the player is told: the first
 * launch shows a popup about a new club, the second shows none. The popup is reached through
 * MenuNavigation anew after each launch.
 */
#include "club/franchise.h"
#include "engine/ui/text/text.h"
#include "fixtures/front_end_test.h"
#include "sdk/core/cloud_services.h"
#include "shell/menus/menu_navigation.h"
#include "shell/popups/generic_error_popup.h"

namespace {

using Shell::MenuNavigation;
using Tolvane::Cloud::CloudServices;

class ClubNoticesTest : public Testing::FrontEndTest {
protected:
    /// Replaces the stored club, here and in the cloud, with bytes that no club can be read from.
    void SpoilStoredClub() {
        const char* name = Club::Franchise::kDefaultSaveDataName;
        const auto record = CloudServices::ReadCurrentUserCloudSaveDataObject(name);
        ASSERT_TRUE(record);
        const std::vector<std::uint8_t> noise(300, 0xA7);
        // The ids of the record just read are passed back so that the write goes to that record; a
        // missing id becomes an empty string.
        ASSERT_EQ(CloudServices::WriteCloudSaveDataObject(name, record->OwningUserID().value_or(""),
                                                          record->DataID().value_or(""), noise),
                  CloudServices::WriteCloudSaveDataObjectStatus::SaveSuccessful);
        CloudServices::SyncImmediately();
        RunFrames(20);
    }
    static Shell::GenericErrorPopup& Messages() {
        return *MenuNavigation::Instance()->GenericErrorPopup;
    }
};

TEST_F(ClubNoticesTest, AClubThatCannotBeReadIsReplacedAndTheMenusSaySoOnce) {
    EXPECT_FALSE(Messages().Object().IsActiveSelf());
    SpoilStoredClub();
    // Set before the relaunch, because the error is reported while the game starts up.
    ExpectError("deserialse");
    Relaunch();
    ASSERT_TRUE(Messages().Object().IsActiveSelf());
    EXPECT_EQ(Messages().Header->Value(), "A new club");

    Relaunch();
    EXPECT_FALSE(Messages().Object().IsActiveSelf());
}

}  // namespace
