/*
 * Shows the objectives as a scrolling list of entries, with one view for the day and one for the
 * long term, and handles the buttons on each entry. On enabling, the popup builds entries from the
 * manager's lists; a change of toggle or a refresh of the day destroys them and builds them anew.
 * An entry shows one objective at a time, and for the long term it can step through the levels of
 * a group. Icons, wording and destinations come from the controller, which entries reach through
 * their popup. Claiming acts on the objective itself, after which the entry redraws its buttons.
 */
#include "competitions/objectives/objectives_popup.h"

#include <algorithm>

#include "club/franchise_team_manager.h"
#include "club/screens/strategy_popup.h"
#include "club/screens/team_management.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/objectives/objective_controller.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/tournament_runner.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "engine/core/stable_sort.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "online/metrics.h"
#include "shell/layout/scroll_rect_ensure_visible.h"
#include "shell/menus/menu_navigation.h"
#include "shell/time/duration_texts.h"

using Shell::GetStopWatchString;
using Shell::MenuNavigation;
using Shell::ScrollRectEnsureVisible;

using Online::Metrics;

using Economy::Pack;
using Economy::RewardPackSlotsManager;

namespace Championship {

using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;

// The values also serve as indices into an entry's Buttons, so the order here, in the enum and in
// the array set up on the template must agree.
ENGINE_ENUM(ObjectiveEntry::ButtonType)
    .Values({"DailyGo", "DailyClaim", "LongTermGo", "LongTermClaim", "LongTermLeftArrow",
             "LongTermRightArrow"});

ENGINE_TYPE(ObjectiveEntry, Engine::Component)
    .Field("Icon", &ObjectiveEntry::Icon)
    .Field("Name", &ObjectiveEntry::Name)
    .Field("Desc", &ObjectiveEntry::Desc, Engine::kRequired)
    .Field("DailyProgressContainer", &ObjectiveEntry::DailyProgressContainer)
    .Field("DailyTierText", &ObjectiveEntry::DailyTierText)
    .Field("DailyProgressText", &ObjectiveEntry::DailyProgressText)
    .Field("DailyProgressSlider", &ObjectiveEntry::DailyProgressSlider)
    .Field("LongTermProgressContainer", &ObjectiveEntry::LongTermProgressContainer)
    .Field("LongTermTierText", &ObjectiveEntry::LongTermTierText)
    .Field("LongTermProgressText", &ObjectiveEntry::LongTermProgressText)
    .Field("LongTermProgressSlider", &ObjectiveEntry::LongTermProgressSlider)
    .Field("CompletedObject", &ObjectiveEntry::CompletedObject)
    .Field("DailyExpiredObject", &ObjectiveEntry::DailyExpiredObject)
    .Field("LongTermExpiredObject", &ObjectiveEntry::LongTermExpiredObject)
    .Field("PackRewardImage", &ObjectiveEntry::PackRewardImage)
    .Field("RewardsText", &ObjectiveEntry::RewardsText)
    .Field("Buttons", &ObjectiveEntry::Buttons)
    .Method("GoPressed", &ObjectiveEntry::GoPressed)
    .Method("ClaimPressed", &ObjectiveEntry::ClaimPressed)
    .Method("LeftArrowPressed", &ObjectiveEntry::LeftArrowPressed)
    .Method("RightArrowPressed", &ObjectiveEntry::RightArrowPressed);

ENGINE_TYPE(ObjectivesPopup, Engine::Component)
    .Field("ObjectiveController", &ObjectivesPopup::ObjectiveController)
    .Field("MenuNavigation", &ObjectivesPopup::MenuNavigation)
    .Field("ObjectivePrefab", &ObjectivesPopup::ObjectivePrefab, Engine::kRequired)
    .Field("Toggles", &ObjectivesPopup::Toggles)
    .Field("TimerContainer", &ObjectivesPopup::TimerContainer)
    .Field("TimerText", &ObjectivesPopup::TimerText)
    .Field("ObjectivesContainer", &ObjectivesPopup::ObjectivesContainer, Engine::kRequired)
    .Method("ToggleChanged", &ObjectivesPopup::ToggleChanged)
    .Method("ResetObjectiveList", &ObjectivesPopup::ResetObjectiveList)
    .Method("Close", &ObjectivesPopup::Close);

namespace {

using Type = Objective::ObjectiveType;
using Status = Objective::ObjectiveStatus;
using Button = ObjectiveEntry::ButtonType;

// Twice a second is enough for a display of whole seconds not to skip visibly.
constexpr float kTimerInterval = 0.5f;  ///< seconds
constexpr const char* kProgressTerm = "Objectives/Progress";
constexpr const char* kLevelProgressTerm = "Objectives/LevelProgress";
constexpr const char* kTierNameTerm = "Standings/Tier{0}Name";
/// Beside a counting description's term, the one for a target of one.
constexpr const char* kSingularSuffix = "_One";

// Scene references may be unset, so a null object is ignored instead of checked for at each call.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

/// The kind of pack named after a line's rarity, as the words for that line end; empty for a
/// rarity that no kind is named after.
std::string PackNameOfRarity(int rarity) {
    const auto kind = Pack::KindOfRarity(static_cast<Club::Card::Rarity>(rarity));
    return kind ? Engine::NameOf(*kind) : "";
}

/// Null where the map has no row for the key.
template <class Map>
const typename Map::mapped_type* RowIn(const Map& rows, const typename Map::key_type& key) {
    // Uses find, not the subscript operator, so that looking up a missing key does not add a row.
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

}  // namespace

// An entry.

ObjectiveController* ObjectiveEntry::Controller() const {
    // Null until one of the setters has stored the popup, or when the popup has no controller.
    // Callers then leave out what the controller would supply.
    return _popup ? _popup->ObjectiveController.Get() : nullptr;
}

// The objective must not be null, as the drawing steps dereference it. The popup is stored first
// because those steps find the controller through it.
void ObjectiveEntry::SetDailyObjective(std::shared_ptr<Objective> objective,
                                       ObjectivesPopup& popup) {
    _popup = &popup;
    _daily = true;
    // An entry for the day has no levels to step through, and an empty group makes that plain to
    // StepLevel.
    _group.clear();
    _objective = std::move(objective);
    ShowIcon();
    ShowDescription();
    ShowProgress(true);
    ShowReward();
    ShowButtons();
}

// Expects the group in order of level, since both the choice below and the arrows depend on it. An
// empty group leaves the entry without an objective and draws nothing.
void ObjectiveEntry::SetLongTermObjectives(std::vector<std::shared_ptr<Objective>> group,
                                           ObjectivesPopup& popup) {
    _popup = &popup;
    _daily = false;
    _group = std::move(group);
    const auto first = [&](Status status) {
        const auto found = std::ranges::find(_group, status, &Objective::Status);
        return found == _group.end() ? nullptr : *found;
    };
    // A reward waiting to be claimed comes before work in progress, and the lowest such level
    // wins. For levels that are Collected, Completed and InProgress, the second is shown. If
    // neither status occurs, as when all are collected, the first level is shown.
    auto shown = first(Status::Completed);
    if (!shown) shown = first(Status::InProgress);
    if (!shown && !_group.empty()) shown = _group.front();
    RefreshObjective(shown);
}

// Redraws every part, since levels of one group may differ in target, reward and status. The
// arrows come through here too, and _daily keeps the entry in the view it was set up for.
void ObjectiveEntry::RefreshObjective(std::shared_ptr<Objective> objective) {
    _objective = std::move(objective);
    if (!_objective) return;
    ShowIcon();
    ShowDescription();
    ShowProgress(_daily);
    ShowReward();
    ShowButtons();
}

// With no controller, style or matching sprite, the icon keeps the picture it already has.
void ObjectiveEntry::ShowIcon() {
    const ObjectiveController* controller = Controller();
    const ObjectiveTypeStyle* style =
        controller ? controller->StyleOf(_objective->TargetType) : nullptr;
    if (!Icon || !style) return;
    if (const auto* sprite = RowIn(controller->ObjectiveIcons, style->Icon)) Icon->Sprite = *sprite;
}

// Builds a localisation term in steps, translates it and then fills in the numbers. The order
// matters: the strategy replaces the style's term, the pack name is added to the end, and only the
// finished term is tested for a singular form.
void ObjectiveEntry::ShowDescription() {
    const ObjectiveController* controller = Controller();
    const Objective& objective = *_objective;
    const ObjectiveTypeStyle* style =
        controller ? controller->StyleOf(objective.TargetType) : nullptr;
    std::string term = style ? style->I2Term : "";
    if (controller && Objective::IsStrategyType(objective.TargetType)) {
        // A strategy without a row of its own keeps the general term of the style.
        if (const auto* strategy = RowIn(controller->ObjectiveStrategyTerms, objective.Strategy))
            term = *strategy;
    }
    // The kind of pack is part of the term, not a value put into the text, so each kind needs its
    // own translation. A rarity without a kind leaves the term unchanged.
    if (objective.TargetType == Type::LineComposition)
        term = Engine::Format("{0}{1}", term, PackNameOfRarity(objective.CompareValue));
    // "Score 1 goals": a description that counts may have its own words for a target of one.
    if (objective.Target == 1 && Engine::Localization::HasTerm(term + kSingularSuffix))
        term += kSingularSuffix;
    std::string text = term.empty() ? "" : Engine::Localization::Translate(term);
    // A missing style or translation shows the name of the type, so the gap can be seen on screen
    // and traced.
    if (text.empty()) {
        Desc->SetValue(Engine::Format("Error {0}", Objective::TypeName(objective.TargetType)));
        return;
    }
    // Levels are stored from zero. Level 0 reads as "1" for most types and as "2" for
    // UpgradeArena, while Champions shows the translated name under "Standings/Tier1Name".
    std::string level = std::to_string(objective.Level + 1);
    if (objective.TargetType == Type::UpgradeArena) level = std::to_string(objective.Level + 2);
    if (objective.TargetType == Type::Champions)
        level = Engine::Localization::Translate(Engine::Format(kTierNameTerm, objective.Level + 1));
    // The closing brace is part of each placeholder, so replacing "{obj_cmp}" leaves "{obj_cmpf}"
    // untouched. The latter takes one decimal: 2.5 stays "2.5" and 3 becomes "3.0".
    text = Engine::ReplaceAll(text, "{obj_num}", std::to_string(objective.Target));
    text = Engine::ReplaceAll(text, "{obj_cmp}", std::to_string(objective.CompareValue));
    text =
        Engine::ReplaceAll(text, "{obj_cmpf}", fmt::format("{:.1f}", objective.CompareValueFloat));
    text = Engine::ReplaceAll(text, "{obj_lv}", level);
    Desc->SetValue(text);
}

// The two views have separate sets of widgets. One container is shown and the other hidden, and
// only the widgets of the shown one are filled in.
void ObjectiveEntry::ShowProgress(bool daily) {
    SetActive(DailyProgressContainer, daily);
    SetActive(LongTermProgressContainer, !daily);
    const Objective& objective = *_objective;
    Engine::UI::Text* tier = daily ? DailyTierText.Get() : LongTermTierText.Get();
    if (daily && tier) tier->SetValue(Engine::Localization::Translate(kProgressTerm));
    if (!daily && tier) {
        // A group of one has no levels worth counting, so its label is hidden. The second of three
        // levels, stored as Level 1, gives 2 for "{obj_lv}" and 3 for "{obj_lvmax}".
        tier->Object().SetActive(_group.size() > 1);
        std::string text = Engine::Localization::Translate(kLevelProgressTerm);
        if (!text.empty()) {
            text = Engine::ReplaceAll(text, "{obj_lv}", std::to_string(objective.Level + 1));
            tier->SetValue(Engine::ReplaceAll(text, "{obj_lvmax}", std::to_string(_group.size())));
        }
    }
    // The figures are written as they stand, while the bar below is limited: progress 5 of 4 reads
    // "5/4" with a full bar.
    if (auto* count = daily ? DailyProgressText.Get() : LongTermProgressText.Get())
        count->SetValue(Engine::Format("{0}/{1}", objective.Progress, objective.Target));
    // Progress 3 of 4 fills 0.75 of the bar. A target of zero or less gives an empty bar and
    // avoids dividing by zero.
    if (auto* bar = daily ? DailyProgressSlider.Get() : LongTermProgressSlider.Get())
        bar->FillAmount = objective.Target > 0
                              ? std::clamp(static_cast<float>(objective.Progress) /
                                               static_cast<float>(objective.Target),
                                           0.0f, 1.0f)
                              : 0.0f;
}

// RewardsText has one text for each kind of reward, and the text's parent is what gets shown or
// hidden. All are hidden first, because the level shown before may have had another kind.
void ObjectiveEntry::ShowReward() {
    for (Engine::UI::Text* text : RewardsText) {
        if (text && text->Object().Parent()) text->Object().Parent()->SetActive(false);
    }
    const ObjectiveReward& reward = _objective->Reward;
    const bool pack = reward.Type == ObjectiveReward::RewardType::Pack;
    // Slot 0 is for packs and the currencies follow in enum order, so the currency with value 0
    // uses slot 1. A slot beyond the array leaves no reward shown.
    const int slot = pack ? 0 : 1 + static_cast<int>(reward.Currency);
    if (slot >= std::ssize(RewardsText) || !RewardsText[slot]) return;
    Engine::UI::Text& text = *RewardsText[slot];
    if (text.Object().Parent()) text.Object().Parent()->SetActive(true);
    text.SetValue(pack ? "x1" : std::to_string(reward.CurrencyAmount));
    const ObjectiveController* controller = Controller();
    if (!pack || !PackRewardImage || !controller) return;
    if (const auto* sprite = RowIn(controller->PackRewardSprites, reward.PackType))
        PackRewardImage->Sprite = *sprite;
}

// Hides all the buttons and then shows those that fit the status, so it can be called again after
// any change. Claim needs Completed, Go needs an objective in progress, and the arrows need a
// long-term group of more than one level.
void ObjectiveEntry::ShowButtons() {
    for (Engine::SceneObject* button : Buttons) SetActive(button, false);
    const Objective& objective = *_objective;
    SetActive(CompletedObject, objective.Status == Status::Collected);
    SetActive(DailyExpiredObject, objective.Status == Status::Expired);
    SetActive(LongTermExpiredObject, objective.Status == Status::Expired);
    // Only ever switches a button on, so a false condition cannot undo an earlier call. A template
    // with fewer buttons than the enum has values is accepted.
    const auto show = [this](Button button, bool active) {
        const int index = static_cast<int>(button);
        if (active && index < std::ssize(Buttons)) SetActive(Buttons[index], true);
    };
    const bool completed = objective.Status == Status::Completed;
    show(_daily ? Button::DailyClaim : Button::LongTermClaim, completed);
    const ObjectiveController* controller = Controller();
    const ObjectiveTypeStyle* style =
        controller ? controller->StyleOf(objective.TargetType) : nullptr;
    // Go is offered only for a style that names a menu to open.
    const bool hasGo = style && style->GoMenu;
    show(_daily ? Button::DailyGo : Button::LongTermGo, objective.IsInProgress() && hasGo);
    show(Button::LongTermLeftArrow, !_daily && _group.size() > 1);
    show(Button::LongTermRightArrow, !_daily && _group.size() > 1);
}

// Takes the user to where the objective can be worked on, as its style describes: hide the popups,
// start the flow, open the menu, then set the toggle, popup and scroll position within it. Nothing
// happens without a style or a navigation.
void ObjectiveEntry::GoPressed() {
    ObjectiveController* controller = Controller();
    Shell::MenuNavigation* navigation = _popup ? _popup->MenuNavigation.Get() : nullptr;
    const ObjectiveTypeStyle* found =
        controller ? controller->StyleOf(_objective->TargetType) : nullptr;
    if (!found || !navigation) return;
    const ObjectiveTypeStyle& style = *found;
    navigation->PopupHideAll();
    // With no locked pack there is nothing on the hub to unlock, so the code goes on to the menu
    // named by the style.
    if (_objective->TargetType == Type::StartUnlockPack) {
        // The slots are on the hub, where the popup leaves the user.
        if (RewardPackSlotsManager::HasLockedPack()) return;
    }
    const auto flow = static_cast<MenuNavigation::FlowType>(style.FlowType);
    // Only the team management screen needs a championship chosen for it, so the presence of that
    // component decides this and the later team steps.
    Club::TeamManagement* team =
        style.GoMenu ? style.GoMenu->GetComponent<Club::TeamManagement>() : nullptr;
    if (team) {
        // The league is made active before the flow begins, so that the flow and the stage check
        // after it both find the league.
        if (const TournamentRunner* runner = TournamentRunner::Instance()) {
            if (auto* manager = ChampionshipManager::Instance())
                manager->ActiveChampionship =
                    std::static_pointer_cast<ChampionshipBase>(runner->GetLeague());
        }
    }
    navigation->BeginFlow(flow);
    // A match cannot be prepared for at a stage without one, so the tournament is first moved on
    // from such a stage.
    if (team && flow == MenuNavigation::FlowType::PreMatch) {
        const auto* active = ChampionshipManager::Active();
        if (active && active->IsNonMatchStage())
            ChampionshipManager::Instance()->AdvanceTournament();
    }
    if (style.GoMenu) navigation->NavigateForward(style.GoMenu);
    // The toggle is set after its menu has been opened, so the choice is made on the screen the
    // user now sees.
    if (style.GoActiveToggle) {
        if (auto* toggle = style.GoActiveToggle->GetComponent<Engine::UI::Toggle>())
            toggle->SetIsOn(true);
    }
    // The squad screen opens with its player panel out, where the objective is worked on.
    if (team) team->ForceSlideAnimatorOpen();
    if (style.GoPopup) {
        // The selection is set before the popup is shown, so it does not first appear with an
        // earlier one.
        if (auto* strategies = style.GoPopup->GetComponent<Club::StrategyPopup>())
            strategies->SetSelection(0, -1);
        navigation->PopupShow(style.GoPopup);
    }
    // Scrolling comes last, once the menu and toggle have settled what is on screen. It needs both
    // a rectangle on the target and a centring component on the target or above it.
    if (style.ScrollTo) {
        auto* centring = style.ScrollTo->GetComponentInParent<ScrollRectEnsureVisible>();
        auto* rect = style.ScrollTo->GetComponent<Engine::UI::RectTransform>();
        if (centring && rect) centring->CenterOnItem(*rect, false);
    }
}

// The claim is reported before the objective is collected. The screens may be null, and Collect is
// then called without them.
void ObjectiveEntry::ClaimPressed() {
    Metrics::ObjectiveAction(Metrics::ObjectiveActionType::Claim, _objective->Id, false);
    ObjectiveController* controller = Controller();
    _objective->Collect(controller ? controller->PackOpeningScript.Get() : nullptr,
                        controller ? controller->CurrencyReceivedPopup.Get() : nullptr);
    // The status may have changed, so the buttons are chosen again; for a Collected objective,
    // Claim goes and the completed mark appears.
    ShowButtons();
}

// Moves to a neighbouring level and wraps round at both ends. Level serves as the position in the
// group, so the group must hold its levels in order, starting from 0.
void ObjectiveEntry::StepLevel(int step) {
    const int size = static_cast<int>(_group.size());
    if (size == 0) return;
    // In C++ the remainder of a negative number is negative, hence the added size. From level 0 of
    // 3, a step of -1 gives -1, then 2, the last level.
    const int next = ((_objective->Level + step) % size + size) % size;
    RefreshObjective(_group[next]);
}

void ObjectiveEntry::LeftArrowPressed() {
    StepLevel(-1);
}

void ObjectiveEntry::RightArrowPressed() {
    StepLevel(1);
}

// The popup.

Engine::Event<>& ObjectivesPopup::OnObjectivesSeen() {
    // One event is shared by the whole application, so listeners can subscribe without having the
    // popup.
    return Engine::PerApplication<Engine::Event<>>();
}

void ObjectivesPopup::OnCreate() {
    _manager = ObjectiveManager::Instance();
}

// Fills the list, subscribes, starts the timer and reports the visit. OnDisable undoes the
// subscriptions, timer and entries, so the two must be kept in step.
void ObjectivesPopup::OnEnable() {
    // The manager may not have existed when the popup was created, so it is looked for again.
    if (!_manager) _manager = ObjectiveManager::Instance();
    PopulateObjectives();
    for (Engine::UI::Toggle* toggle : Toggles) {
        if (toggle) toggle->OnValueChanged.Add(this, &ObjectivesPopup::ToggleChanged);
    }
    if (ObjectiveController)
        ObjectiveController->OnDailyObjectivesTimerRefresh.Add(
            this, &ObjectivesPopup::OnDailyObjectivesTimerRefresh);
    _timer = CallEvery(0, kTimerInterval, [this] { RefreshTimer(); });
    const FranchiseTeamManager* club = FranchiseTeamManager::Instance();
    // The visit counts as forced while the club's tutorial log lacks the seen event. It is read
    // before OnObjectivesSeen is raised below, so a listener that logs the event cannot alter the
    // answer.
    const bool forced =
        club && !const_cast<FranchiseTeamManager*>(club)->GetFranchise().Tutorials().HasEventFired(
                    TutorialEvents::kObjectivesSeen);
    Metrics::ObjectiveAction(Metrics::ObjectiveActionType::Visit, "", forced);
    // Clears the marks for new items now that they have been listed. This may save, and a save may
    // replace the manager's data.
    if (_manager) _manager->SetItemsSeen();
    if (auto* scroll = Object().GetComponentInChildren<Engine::UI::ScrollView>())
        scroll->SetNormalizedPosition({0, 1});
    OnObjectivesSeen()();
}

// Entries are destroyed here and not merely hidden, so the next opening starts from the current
// lists.
void ObjectivesPopup::OnDisable() {
    ResetObjectiveList();
    for (Engine::UI::Toggle* toggle : Toggles) {
        if (toggle) toggle->OnValueChanged.Remove(this);
    }
    if (ObjectiveController) ObjectiveController->OnDailyObjectivesTimerRefresh.Remove(this);
    // The timer's callback uses this popup, so it must not go on running while the popup is
    // disabled.
    _timer.Stop();
}

// The second toggle alone decides the view; if it is missing, the day's view is shown.
bool ObjectivesPopup::LongTermView() const {
    return Toggles.size() > 1 && Toggles[1] && Toggles[1]->IsOn();
}

// Destroys at once, not at the end of the frame, because callers refill the same container
// straight away and place entries by their position in it.
void ObjectivesPopup::ResetObjectiveList() {
    for (ObjectiveEntry* entry : _entries) {
        if (entry) Engine::DestroyImmediate(&entry->Object());
    }
    _entries.clear();
}

// The value passed is ignored, since PopulateObjectives reads the toggles for itself.
void ObjectivesPopup::ToggleChanged(bool /*isOn*/) {
    ResetObjectiveList();
    PopulateObjectives();
}

// The day's lists may have been replaced, so entries are rebuilt instead of redrawn with the
// objectives they hold.
void ObjectivesPopup::OnDailyObjectivesTimerRefresh() {
    ResetObjectiveList();
    PopulateObjectives();
}

// Negative puts x first, as in a three-way comparison. Collected objectives sink to the end, and
// within each half the order follows the enum value of the type: types 2 and 5 give -3, so type 2
// comes first.
int ObjectivesPopup::CompletedCollectedComparator(const Objective& x, const Objective& y) {
    const bool xCollected = x.Status == Status::Collected,
               yCollected = y.Status == Status::Collected;
    if (xCollected != yCollected) return xCollected ? 1 : -1;
    return static_cast<int>(x.TargetType) - static_cast<int>(y.TargetType);
}

// The new entry is recorded in _entries, which is how ResetObjectiveList later finds it. A
// template without the component throws, as there would be nothing to fill in.
ObjectiveEntry& ObjectivesPopup::AddEntry() {
    Engine::SceneObject& made = Engine::Instantiate(ObjectivePrefab.Get(), ObjectivesContainer);
    auto* entry = made.GetComponent<ObjectiveEntry>();
    if (!entry) throw std::logic_error("the objective template has no ObjectiveEntry");
    _entries.emplace_back(entry);
    return *entry;
}

// Adds entries without removing old ones, so ResetObjectiveList must come first whenever the list
// is already filled.
void ObjectivesPopup::PopulateObjectives() {
    if (!_manager) return;
    // Sorts the manager's own list, not a copy, so the new order is also what the next save holds.
    // Ties keep their earlier order.
    const auto sortList = [](ObjectiveList& list) {
        Engine::StableSort(list, [](const auto& a, const auto& b) {
            return CompletedCollectedComparator(*a, *b) < 0;
        });
    };
    // Each call goes above the one before. If A and B are completed and C is not, adding them in
    // that order ends as B, A, C.
    const auto toTop = [](ObjectiveEntry& entry) { entry.Object().SetSiblingIndex(0); };
    const bool longTerm = LongTermView();
    SetActive(TimerContainer, !longTerm);
    if (longTerm) {
        ObjectiveList& list = *_manager->Data->LongTerm;
        sortList(list);
        // Holds each group id once, in the order of its first visible objective in the sorted
        // list. A vector keeps that order, which a set would not.
        std::vector<std::string> groups;
        for (const auto& objective : list) {
            if (!objective->IsHidden() && std::ranges::count(groups, objective->GroupId) == 0)
                groups.push_back(objective->GroupId);
        }
        for (const std::string& groupId : groups) {
            std::vector<std::shared_ptr<Objective>> group;
            // One visible objective brings in its whole group, hidden levels included, so they
            // count towards the total and can be reached with the arrows.
            std::ranges::copy_if(list, std::back_inserter(group), [&](const auto& objective) {
                return objective->GroupId == groupId;
            });
            // The list was sorted by status and type, but StepLevel and the choice of the level to
            // show need the order of levels.
            Engine::StableSort(group,
                               [](const auto& a, const auto& b) { return a->Level < b->Level; });
            ObjectiveEntry& entry = AddEntry();
            entry.SetLongTermObjectives(group, *this);
            // One unclaimed level is enough to raise the whole group.
            if (std::ranges::any_of(group,
                                    [](const auto& o) { return o->Status == Status::Completed; }))
                toTop(entry);
        }
        return;
    }
    // Only the daily list is sorted; the meta list keeps its own order and follows it. Completed
    // entries still rise, so a completed one from the meta list ends above those of the day.
    ObjectiveList& daily = *_manager->Data->Daily;
    sortList(daily);
    for (const auto* list : {&daily, _manager->Data->Meta.get()}) {
        for (const auto& objective : *list) {
            if (objective->IsHidden()) continue;
            ObjectiveEntry& entry = AddEntry();
            entry.SetDailyObjective(objective, *this);
            if (objective->Status == Status::Completed) toTop(entry);
        }
    }
}

// Runs in both views. In the long-term view the container is hidden, so the text is already up to
// date when the user switches back.
void ObjectivesPopup::RefreshTimer() {
    if (TimerText && _manager)
        TimerText->SetValue(GetStopWatchString(_manager->GetDailyTimeRemaining()));
}

void ObjectivesPopup::Close() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

}  // namespace Championship
