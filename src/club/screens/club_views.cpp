/*
 * Shows the franchise's line averages on the hub button, and turns the captain and alternate
 * toggles into squad roles that are saved with the deck. Data runs both ways in StatsPlayerView:
 * SetPlayer sets the toggles from the card, and OnRoleToggled sets the card from the toggles. The
 * second compares the role asked for with the card's own, so a toggle that merely comes to match
 * the card writes nothing.
 */
#include "club/screens/club_views.h"

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "presentation/characters/kits/kit_art.h"
#include "shell/menus/menu_navigation.h"

using HockeyBase::HockeyConstants;

namespace Club {

ENGINE_TYPE(TeamButton, Shell::HubButton)
    .Method("Refresh", &TeamButton::Refresh)
    .Field("TeamOverall", &TeamButton::TeamOverall)
    .Field("Line1Overall", &TeamButton::Line1Overall)
    .Field("Line2Overall", &TeamButton::Line2Overall)
    .Field("Line3Overall", &TeamButton::Line3Overall)
    .Field("Line4Overall", &TeamButton::Line4Overall)
    .Field("TeamShirt", &TeamButton::TeamShirt)
    .Field("Line1Bar", &TeamButton::Line1Bar)
    .Field("Line2Bar", &TeamButton::Line2Bar)
    .Field("Line3Bar", &TeamButton::Line3Bar)
    .Field("Line4Bar", &TeamButton::Line4Bar);

ENGINE_TYPE(StatsPlayerView, PlayerCardView)
    .Method("OnRoleToggled", &StatsPlayerView::OnRoleToggled)
    .Field("Captain", &StatsPlayerView::Captain)
    .Field("Alternate", &StatsPlayerView::Alternate)
    .Field("Alternate2", &StatsPlayerView::Alternate2);

void TeamButton::Refresh() {
    HubButton::Refresh();
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager) return;
    const auto& averages = manager->GetFranchise().Squad().TeamAttributes;
    auto show = [](const Engine::Ref<Engine::UI::Text>& text, float overall) {
        // Shown as a whole number: an overall of 78.6 reads 79.
        if (text) text->SetValue(std::to_string(Engine::RoundToInt(overall)));
    };
    show(TeamOverall, averages.Overall);
    const std::array texts{&Line1Overall, &Line2Overall, &Line3Overall, &Line4Overall};
    const std::array bars{&Line1Bar, &Line2Bar, &Line3Bar, &Line4Bar};
    for (int line = 0; line < 4; ++line) {
        show(*texts[line], averages.LineOverall[line]);
        if (*bars[line]) (*bars[line])->SetValue(averages.GetNormalisedLineOverall(line));
    }
    if (const auto team = manager->GetTeamData(); team && TeamShirt) {
        TeamShirt->Sprite = GetKit2DSprite(*team, true);
        TeamShirt->Material = GetKit2DMaterial(*team, true);
    }
}

void StatsPlayerView::OnCreate() {
    for (const auto* toggle : {&Captain, &Alternate, &Alternate2}) {
        // The event passes only the new value, so each handler carries a reference to its own
        // toggle to tell OnRoleToggled which one changed.
        if (*toggle) {
            (*toggle)->OnValueChanged.Add(
                this, [this, t = Engine::Ref(toggle->Get())](bool) { OnRoleToggled(t.Get()); });
        }
    }
}

void StatsPlayerView::SetPlayer(PlayerCard* card, InitialFacing facing, bool forceCacheThumbnail) {
    if (Captain) {
        for (const auto* toggle : {&Captain, &Alternate, &Alternate2}) {
            if (*toggle) (*toggle)->Object().SetActive(card != nullptr);
        }
    }
    if (!card) return;
    PlayerCardView::SetPlayer(card, facing, forceCacheThumbnail);
    if (UltimateMaxPotential) UltimateMaxPotential->SetValue(std::to_string(card->Potential));
    // OnRoleToggled ignores changes while the view is inactive, and the toggles are left alone
    // here under the same condition.
    if (!Object().IsActiveInHierarchy()) return;

    using Role = HockeyConstants::SquadRole;
    const auto role = card->GetSquadRole();
    Engine::UI::Toggle* toggles[] = {Captain.Get(), Alternate.Get(), Alternate2.Get()};
    // The card already has no role, so a change raised by switching the toggle off asks for what
    // the card has and saves nothing.
    if (role == Role::None) {
        for (Engine::UI::Toggle* toggle : toggles) {
            if (toggle && toggle->IsOn()) {
                toggle->SetIsOn(false);
                break;
            }
        }
        return;
    }
    Engine::UI::Toggle* wanted = role == Role::Captain            ? toggles[0]
                                 : role == Role::AlternateCaptain ? toggles[1]
                                                                  : toggles[2];
    if (wanted) wanted->SetIsOn(true);
}

void StatsPlayerView::OnRoleToggled(Engine::UI::Toggle* toggle) {
    if (!toggle || !Object().IsActiveInHierarchy()) return;
    using Role = HockeyConstants::SquadRole;
    // The role asked for starts out as the card's own, so a path that finds no other role ends
    // without a change.
    const Role current = _card ? _card->GetSquadRole() : Role::None;
    HockeyConstants::SquadRole asked = current;
    if (toggle->IsOn()) {
        asked = toggle == Captain.Get()      ? Role::Captain
                : toggle == Alternate.Get()  ? Role::AlternateCaptain
                : toggle == Alternate2.Get() ? Role::AlternateCaptain2
                                             : current;
    } else {
        // Going off has two meanings. If the group still has an active toggle, another one took
        // over and its own call sets the role; if none is left, the role was cleared. Moving from
        // Captain to Alternate must not pass through Role::None.
        auto* group = toggle->Object().GetComponentInParent<Engine::UI::ToggleGroup>();
        if (!group) return;
        asked = group->ActiveToggle() ? current : Role::None;
    }
    if (asked == current || !_card) return;
    // The card changes before the listeners are told, so they read the new role, and the deck is
    // saved last.
    _card->SetSquadRole(asked);
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation) {
        manager->MenuNavigation->OnSquadChanged();
    }
    Deck::SaveActiveDeck();
}

}  // namespace Club
