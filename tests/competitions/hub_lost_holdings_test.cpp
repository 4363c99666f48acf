/*
 * Breaks the stored economy records on disk between two runs of the game and checks that the hub
 * reports the loss once. The game is shut down before the databases are edited and relaunched
 * afterwards, so that it has to read the broken records.
 */
#include <sqlite3.h>

#include "competitions/hub/franchise_hub.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "fixtures/front_end_test.h"
#include "sdk/economy/currency.h"
#include "shell/menus/menu_navigation.h"
#include "shell/popups/generic_error_popup.h"

namespace {

using Engine::Scenes::FindObject;

/// Breaks the checksum of the stored balances and items, as a failing disk would; the number of
/// records that it broke.
int BreakHoldings(const std::filesystem::path& store) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(store.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(database, "UPDATE records SET crc = crc + 1 WHERE identifier = '@economy'",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Read before the database is closed, as the count belongs to the connection and to its latest
    // UPDATE.
    const int broken = sqlite3_changes(database);
    sqlite3_close(database);
    return broken;
}

class LostHoldingsTest : public Testing::FrontEndTest {
protected:
    static bool IsOpen(const char* name) {
        const Engine::SceneObject* found = FindObject(name);
        return found && found->IsActiveInHierarchy();
    }
    static int64_t Cash() {
        return Tolvane::Economy::CurrencyCollection::GetCurrency("Cash")->Balance();
    }
};

TEST_F(LostHoldingsTest, BalancesThatNeitherCopyHoldsAreToldOnceAtTheHub) {
    const int64_t start = Cash();
    // Moves the balance off its starting value, so that finding start again after the relaunch
    // proves the stored balance was given up: had it been kept, it would be 100 less.
    Tolvane::Economy::CurrencyCollection::GetCurrency("Cash")->DeductCurrency("test", 100);
    Shutdown();
    // The device's store must hold exactly one such record; for the cloud copy the count is left
    // open.
    EXPECT_EQ(BreakHoldings(options.dataFolder / "tolvane/device.db"), 1);
    BreakHoldings(options.dataFolder / "tolvane/cloud.db");
    Relaunch();
    EXPECT_EQ(Cash(), start);
    RunSeconds(1.2f);
    ASSERT_TRUE(IsOpen("GenericErrorPopup"));
    const auto& popup = *FindObject("GenericErrorPopup")->GetComponent<Shell::GenericErrorPopup>();
    EXPECT_EQ(popup.Header->Value(), Engine::Localization::Translate("Shell/HoldingsLostTitle"));
    EXPECT_EQ(popup.Message->Value(), Engine::Localization::Translate("Shell/HoldingsLost"));
    Engine::Scenes::FindComponent<Shell::MenuNavigation>()->PopupHideAll();
    RunSeconds(2.5f);
    EXPECT_FALSE(IsOpen("GenericErrorPopup"));
    // The new balances read at the next start, and are no news.
    Relaunch();
    RunSeconds(1.2f);
    EXPECT_FALSE(IsOpen("GenericErrorPopup"));
}

}  // namespace
