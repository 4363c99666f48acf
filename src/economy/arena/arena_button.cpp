/*
 * Polls the economy controller and switches the button between two views, the item under
 * construction and the standing stadium. Refresh picks the view from whether the arena store has
 * an undelivered item, and ShowStadium fills in the second one. Both share the record of what was
 * last shown, so a sprite is looked up only when the view or its subject changes. While something
 * is being built, each refresh also brings the club's saved record into line.
 */
#include "economy/arena/arena_button.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "economy/arena/store_arena.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "sdk/economy/virtual_item.h"
#include "shell/formatting.h"
#include "shell/time/duration_texts.h"

namespace Economy {

using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;

ENGINE_TYPE(ArenaButton, Shell::HubButton)
    .Field("BuildingContainer", &ArenaButton::BuildingContainer)
    .Field("CurrentContainer", &ArenaButton::CurrentContainer)
    .Field("BuildTime", &ArenaButton::BuildTime)
    .Field("BuildItem", &ArenaButton::BuildItem)
    .Field("RushCurrencyIcon", &ArenaButton::RushCurrencyIcon)
    .Field("RushAmount", &ArenaButton::RushAmount)
    .Field("CurrentStadium", &ArenaButton::CurrentStadium)
    .Field("IncomeBoost", &ArenaButton::IncomeBoost)
    .Field("ArenaStore", &ArenaButton::ArenaStore)
    .Field("DefaultStadiumImage", &ArenaButton::DefaultStadiumImage);

void ArenaButton::OnEnable() {
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { Refresh(); });
}

void ArenaButton::Refresh() {
    HubButton::Refresh();
    const EconomyController* economy = EconomyController::Instance();
    if (!economy) return;
    const auto building = economy->GetUndeliveredItemInArenaStore();
    if (BuildingContainer) BuildingContainer->SetActive(building != nullptr);
    if (CurrentContainer) CurrentContainer->SetActive(building == nullptr);
    if (!building) return ShowStadium();

    const std::string id = building->Info()->ID();
    if (BuildTime)
        BuildTime->SetValue(Shell::GetCountdownString(building->RemainingDeliveryTime()));
    // Coming back from the stadium view counts as a change, even for the same item. The countdown
    // above and the price below are written on every refresh instead, since they can change while
    // the item stays the same.
    if ((!_showedBuild || id != _buildItem) && BuildItem && ArenaStore)
        BuildItem->Sprite = ArenaStore->GetItemSprite(id);
    if (const auto rush = building->RushCurrency(); rush && RushAmount) {
        RushAmount->SetValue(Shell::LocalisedNumber(rush->Amount));
        RushAmount->Color = economy->GetPriceColour(rush->Currency, rush->Amount);
    }
    _buildItem = id;
    _showedBuild = true;
    RecordBuild(id);
}

void ArenaButton::ShowStadium() {
    if (!CurrentStadium || !ArenaStore) return;
    const std::string stadium = EconomyController::GetUserStadiumItemName();
    // _showedBuild starts out true, so the first refresh sets the picture even if the stadium's
    // name equals the initial _stadium.
    if (_showedBuild || stadium != _stadium) {
        const Engine::UI::Sprite sprite =
            stadium.empty() ? Engine::UI::Sprite{} : ArenaStore->GetItemSprite(stadium);
        // The default picture stands in both for a club without a stadium and for a stadium whose
        // sprite is missing. If there is no default either, the image object is hidden.
        CurrentStadium->Sprite = sprite ? sprite : DefaultStadiumImage;
        CurrentStadium->Object().SetActive(static_cast<bool>(CurrentStadium->Sprite));
    }
    if (IncomeBoost) {
        // Not tested for null, because Refresh is the only caller and has already returned if
        // there is no controller.
        const EconomyController* economy = EconomyController::Instance();
        IncomeBoost->SetValue(Engine::Format("{0}%", economy->GetUserIncomeBoostPercent()));
    }
    _showedBuild = false;
    _stadium = stadium;
}

void ArenaButton::RecordBuild(const std::string& itemId) {
    Franchise* club = FranchiseTeamManager::UserClub();
    // Matching records end here, which keeps a refresh that runs twice a second from saving the
    // club each time.
    if (!club || club->StadiumInfo().GetBuildItem() == itemId) return;
    Engine::Log::Info("We are building a {} but apparently don't know it.", itemId);
    // A club that already has a build on record keeps it: the difference is only logged. The
    // store's item is written and saved only where no build was recorded.
    if (club->StadiumInfo().WasBuildingItem()) {
        Engine::Log::Info("We think we are building {}", club->StadiumInfo().GetBuildItem());
        return;
    }
    club->StadiumInfo().SetBuildItem(itemId);
    club->Save();
}

}  // namespace Economy
