/*
 * Leads the user through the club menus one step at a time. TutorialCollection picks the first
 * step whose event conditions hold, and the step's RunAction records events and hides, shows or
 * locks what it names. Steps that wait for an answer attach their listener before the shared
 * RunAction and detach it in ReverseUIActions. Once the answer comes, the step undoes its
 * interface changes, records its further events and then calls back. The franchise's progress log
 * ties the steps together: events recorded by one are what the conditions of others read.
 */
#include "club/screens/menu_tutorials.h"

#include <algorithm>
#include <optional>

#include "club/franchise_team_manager.h"
#include "club/screens/drag_drop.h"
#include "club/screens/team_management.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "players/player_tuning.h"
#include "shell/menus/menu_navigation.h"

using Online::Metrics;

using WexmoorGameControls::TutorialProgressData;

namespace Club {

ENGINE_TYPE(TutorialCollection).Field("Steps", &TutorialCollection::Steps);

ENGINE_TYPE(BaseTutorial, Engine::Component)
    .Field("TutorialName", &BaseTutorial::TutorialName)
    .Field("IfEvent", &BaseTutorial::IfEvent)
    .Field("UnlessEvent", &BaseTutorial::UnlessEvent)
    .Field("ObjectsToHide", &BaseTutorial::ObjectsToHide)
    .Field("ObjectsToShow", &BaseTutorial::ObjectsToShow)
    .Field("ButtonsToDisable", &BaseTutorial::ButtonsToDisable)
    .Field("DragDropsToDisable", &BaseTutorial::DragDropsToDisable)
    .Field("EventsToSet", &BaseTutorial::EventsToSet)
    .Field("EventsToClear", &BaseTutorial::EventsToClear)
    .Field("MetricsGoals", &BaseTutorial::MetricsGoals);

ENGINE_TYPE(ButtonTriggerTutorial, BaseTutorial)
    .Field("TriggerButton", &ButtonTriggerTutorial::TriggerButton)
    .Field("EventsToSetOnPress", &ButtonTriggerTutorial::EventsToSetOnPress);

ENGINE_TYPE(ToggleTriggerTutorial, BaseTutorial)
    .Field("TriggerToggle", &ToggleTriggerTutorial::TriggerToggle)
    .Field("EventsToSetOnPress", &ToggleTriggerTutorial::EventsToSetOnPress);

ENGINE_TYPE(MultiButtonTutorial, BaseTutorial)
    .Field("TriggerButtons", &MultiButtonTutorial::TriggerButtons)
    .Field("EventsToSetOnPress", &MultiButtonTutorial::EventsToSetOnPress);

ENGINE_TYPE(MultiToggleTutorial, BaseTutorial)
    .Field("TriggerToggles", &MultiToggleTutorial::TriggerToggles)
    .Field("AutoToggle", &MultiToggleTutorial::AutoToggle)
    .Field("EventsToSetOnPress", &MultiToggleTutorial::EventsToSetOnPress);

ENGINE_TYPE(SelectPlayerTutorial, ToggleTriggerTutorial)
    .Field("ManagementMenu", &SelectPlayerTutorial::ManagementMenu)
    .Field("PlayerHighlights", &SelectPlayerTutorial::PlayerHighlights)
    .Field("TapAnimation", &SelectPlayerTutorial::TapAnimation)
    .Field("TapHint", &SelectPlayerTutorial::TapHint);

ENGINE_TYPE(PlayerSwapTutorial, BaseTutorial)
    .Field("EventsToSetOnSwap", &PlayerSwapTutorial::EventsToSetOnSwap)
    .Field("AnimatedObject", &PlayerSwapTutorial::AnimatedObject)
    .Field("DownAnimation", &PlayerSwapTutorial::DownAnimation)
    .Field("DownTime", &PlayerSwapTutorial::DownTime)
    .Field("MoveTime", &PlayerSwapTutorial::MoveTime)
    .Field("UpTime", &PlayerSwapTutorial::UpTime)
    .Field("ResetTime", &PlayerSwapTutorial::ResetTime)
    .Field("AnimationStopObject", &PlayerSwapTutorial::AnimationStopObject)
    .Field("TargetPlayerHighlight", &PlayerSwapTutorial::TargetPlayerHighlight)
    .Field("TargetHint", &PlayerSwapTutorial::TargetHint)
    .Field("ManagementMenu", &PlayerSwapTutorial::ManagementMenu);

using HockeyBase::kPlayer5ManLineup;

namespace {

// Like the two helpers after it, passes over empty references, so a list may have unfilled slots.
void SetActive(const std::vector<BaseTutorial::ObjectRef>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

void SetInteractable(const std::vector<BaseTutorial::ControlRef>& controls, bool interactable) {
    for (const auto& control : controls) {
        if (control) control->Interactable = interactable;
    }
}

void SetDragDropEnabled(const std::vector<Engine::Ref<DragDropPlayerContainer>>& places,
                        bool enabled) {
    for (const auto& place : places) {
        if (place) place->SetDragDropEnabled(enabled);
    }
}

/// The places of the screen's collection, in the order shown.
std::vector<DragDropPlayerContainer*> CollectionPlaces(const TeamManagement& screen) {
    std::vector<DragDropPlayerContainer*> places;
    if (const auto& parent = screen.GetCollectionParent()) {
        for (Engine::SceneObject* child : parent->Children()) {
            // Children that are not card places are left out. The first place returned matters
            // most: PointTheWay takes it for the new card's.
            if (auto* place = child->GetComponent<DragDropPlayerContainer>())
                places.push_back(place);
        }
    }
    return places;
}

/// The middle of an interface object's rectangle, which its origin need not be.
Engine::Vector3 CentreOf(Engine::SceneObject& object) {
    auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    return rect ? rect->WorldCenter() : object.Position();
}

void PlaceAt(Engine::SceneObject& object, Engine::Vector3 point) {
    if (auto* rect = object.GetComponent<Engine::UI::RectTransform>())
        rect->SetWorldPosition(point);
    else
        object.SetPosition(point);
}

// Folds a missing object and a missing component into one null, so callers test once.
DragDropPlayerContainer* LinePlace(const Engine::Ref<Engine::SceneObject>& object) {
    return object ? object->GetComponent<DragDropPlayerContainer>() : nullptr;
}

}  // namespace

// Null without a club or with tutorials switched off. ConditionsMet then fails for every step, so
// none is picked, and SetEvents records nothing.
TutorialProgressData* BaseTutorial::Log() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager || manager->DisableTutorials) return nullptr;
    return &manager->GetFranchise().Tutorials();
}

void BaseTutorial::SetEvents(const std::vector<std::string>& names) {
    TutorialProgressData* log = Log();
    if (!log || names.empty()) return;
    for (const std::string& name : names) log->AddEvent(name);
    // Saved once, after all the names. The manager needs no check here, since Log() found it a
    // moment ago.
    FranchiseTeamManager::Instance()->GetFranchise().Save();
}

bool BaseTutorial::ConditionsMet() const {
    const TutorialProgressData* log = Log();
    if (!log) return false;
    // Only a warning: with both lists empty the test below passes, so such a step is active
    // whenever there is a log, and the steps after it in a collection are never reached.
    if (IfEvent.empty() && UnlessEvent.empty())
        Engine::Log::Warning("Tutorial {} seems to have no conditions, is that correct?",
                             TutorialName);
    const auto has = [log](const std::string& name) { return log->HasEventFired(name); };
    // All the names in IfEvent must have fired, while a single fired name in UnlessEvent is enough
    // to refuse.
    return std::ranges::all_of(IfEvent, has) && std::ranges::none_of(UnlessEvent, has);
}

void BaseTutorial::RunAction() {
    Engine::Log::Info("Run {}", TutorialName);
    // Events are added before others are removed, so a name in both lists ends up cleared. The
    // franchise is saved only if there was something to change.
    if (TutorialProgressData* log = Log(); log && !(EventsToSet.empty() && EventsToClear.empty())) {
        for (const std::string& name : EventsToSet) log->AddEvent(name);
        for (const std::string& name : EventsToClear) log->RemoveEvent(name);
        FranchiseTeamManager::Instance()->GetFranchise().Save();
    }
    SetActive(ObjectsToHide, false);
    SetActive(ObjectsToShow, true);
    SetInteractable(ButtonsToDisable, false);
    SetDragDropEnabled(DragDropsToDisable, false);
    for (const Metrics::UsageGoal goal : MetricsGoals) Metrics::LogUsageGoal(goal);
}

void BaseTutorial::RunActionWithCallback(std::function<void()> callback) {
    // Stored before the step runs, so that it is in place however soon the answer comes.
    _callback = std::move(callback);
    RunAction();
}

// Sets the opposite state and does not restore a remembered one: everything in ObjectsToHide ends
// up shown and every control in ButtonsToDisable interactable, whatever they were before the step.
void BaseTutorial::ReverseUIActions() {
    _needsUIReverse = false;
    SetActive(ObjectsToHide, true);
    SetActive(ObjectsToShow, false);
    SetInteractable(ButtonsToDisable, true);
    SetDragDropEnabled(DragDropsToDisable, true);
}

// The virtual undo comes first, so the derived step drops its listeners and locks before the
// callback. A callback that starts another step would otherwise have that step's changes undone by
// this one.
void BaseTutorial::Finish(const std::vector<std::string>& eventsToSetOnPress) {
    ReverseUIActions();
    SetEvents(eventsToSetOnPress);
    if (_callback) _callback();
}

// The order of Steps is their priority: when several have their conditions met, the earliest wins.
BaseTutorial* TutorialCollection::GetActiveTutorial() const {
    for (const auto& step : Steps) {
        if (step && step->ConditionsMet()) return step.Get();
    }
    return nullptr;
}

// Runs one step at most per call and tells whether there was one; the next is picked when this is
// called again.
bool TutorialCollection::RunTutorials() const {
    BaseTutorial* step = GetActiveTutorial();
    if (step) step->RunAction();
    return step != nullptr;
}

void ButtonTriggerTutorial::RunAction() {
    // Stays set until BaseTutorial::ReverseUIActions clears it, and so marks a step whose changes
    // are still in force.
    _needsUIReverse = true;
    if (TriggerButton) TriggerButton->OnClick.Add(this, &ButtonTriggerTutorial::OnButtonClicked);
    BaseTutorial::RunAction();
}

void ButtonTriggerTutorial::ReverseUIActions() {
    if (TriggerButton) TriggerButton->OnClick.Remove(this);
    BaseTutorial::ReverseUIActions();
}

Engine::UI::Control* ButtonTriggerTutorial::AskedControl() const {
    return TriggerButton.Get();
}

void ButtonTriggerTutorial::OnButtonClicked() {
    Finish(EventsToSetOnPress);
}

void ToggleTriggerTutorial::RunAction() {
    _needsUIReverse = true;
    if (TriggerToggle)
        TriggerToggle->OnValueChanged.Add(this, &ToggleTriggerTutorial::OnToggleClicked);
    BaseTutorial::RunAction();
}

void ToggleTriggerTutorial::ReverseUIActions() {
    if (TriggerToggle) TriggerToggle->OnValueChanged.Remove(this);
    BaseTutorial::ReverseUIActions();
}

Engine::UI::Control* ToggleTriggerTutorial::AskedControl() const {
    return TriggerToggle.Get();
}

void ToggleTriggerTutorial::OnToggleClicked(bool isOn) {
    // Only switching on counts as the answer; a toggle going off leaves the step waiting.
    if (isOn) Finish(EventsToSetOnPress);
}

void MultiButtonTutorial::RunAction() {
    _needsUIReverse = true;
    // A press on any one of the buttons finishes the step.
    for (const auto& button : TriggerButtons) {
        if (button) button->OnClick.Add(this, &MultiButtonTutorial::OnButtonClicked);
    }
    BaseTutorial::RunAction();
}

void MultiButtonTutorial::ReverseUIActions() {
    // The listener leaves all the buttons, not just the pressed one, so a later press on another
    // cannot finish the step again.
    for (const auto& button : TriggerButtons) {
        if (button) button->OnClick.Remove(this);
    }
    BaseTutorial::ReverseUIActions();
}

void MultiButtonTutorial::OnButtonClicked() {
    Finish(EventsToSetOnPress);
}

void MultiToggleTutorial::RunAction() {
    _needsUIReverse = true;
    for (const auto& toggle : TriggerToggles) {
        if (toggle) toggle->OnValueChanged.Add(this, &MultiToggleTutorial::OnToggleClicked);
    }
    BaseTutorial::RunAction();
}

void MultiToggleTutorial::ReverseUIActions() {
    for (const auto& toggle : TriggerToggles) {
        if (toggle) toggle->OnValueChanged.Remove(this);
    }
    BaseTutorial::ReverseUIActions();
}

void MultiToggleTutorial::OnToggleClicked(bool isOn) {
    if (!isOn) return;
    // Switched on before the step is undone, so the callback already finds it set.
    if (AutoToggle) AutoToggle->SetIsOn(true);
    Finish(EventsToSetOnPress);
}

// Works out which toggle to ask for, and only then hands over to ToggleTriggerTutorial, which
// listens to it. The asked place is the one for the position of the club's first card.
void SelectPlayerTutorial::RunAction() {
    _needsUIReverse = true;
    Franchise* club = FranchiseTeamManager::UserClub();
    // Without a club, its screen or a first card there is nothing to point at, so no toggle is
    // locked and no listener added.
    if (!club || !ManagementMenu || club->Cards().empty() || !club->Cards().front()) return;
    const HockeyBase::PlayerPosition wanted = club->Cards().front()->Position;
    const auto& toggles = ManagementMenu->GetLinePlayerToggles();
    // Highlights are matched to the line's places by index, so a list of another length is ignored
    // as a whole.
    const bool highlights = PlayerHighlights.size() == kPlayer5ManLineup.size();
    for (std::size_t i = 0; i < kPlayer5ManLineup.size() && i < toggles.size(); ++i) {
        const auto& toggle = toggles[i];
        if (!toggle) continue;
        // If the wanted position stands only at index 2 of the line-up, toggles[2] alone stays
        // interactable and highlighted, and the others are locked.
        const bool chosen = kPlayer5ManLineup[i] == wanted;
        toggle->Interactable = chosen;
        if (highlights && PlayerHighlights[i]) PlayerHighlights[i]->SetActive(chosen);
        if (!chosen) continue;
        TriggerToggle = toggle;
        // OnToggleClicked answers only to a toggle going on, so one that is already on has to go
        // off first. This happens before the step's listener is added.
        toggle->SetIsOn(false);
        ManagementMenu->ResetForTutorial();
        if (TapAnimation) {
            PlaceAt(*TapAnimation, CentreOf(toggle->Object()));
            TapAnimation->SetActive(true);
            // Comes after the animation has been placed and shown, because the hint is measured
            // where it then stands.
            KeepHintOverTheLine(toggle->Object());
        }
    }
    ToggleTriggerTutorial::RunAction();
}

// Shifts the hint sideways so that it stays within the width of the line on screen. Edges are
// compared in screen pixels, and the shift is turned back into the hint's own units at the end.
void SelectPlayerTutorial::KeepHintOverTheLine(Engine::SceneObject& place) {
    Engine::SceneObject* line = place.Parent();
    if (!TapHint || !line) return;
    auto& hint = Engine::UI::RectTransform::Of(*TapHint);
    // Any shift from an earlier run is taken out first, and the layout is brought up to date, so
    // the measurement starts from the unshifted place.
    hint.Position.x = 0;
    Engine::UI::ForceUpdateCanvases();
    const auto screenSpan = [](Engine::UI::RectTransform& rect) {
        const Engine::UI::Box box = rect.Rect();
        return std::pair{rect.LocalToScreen(box.Min).x, rect.LocalToScreen(box.Max).x};
    };
    const auto [hintLeft, hintRight] = screenSpan(hint);
    const auto [lineLeft, lineRight] = screenSpan(Engine::UI::RectTransform::Of(*line));
    // A hint 200 units wide that covers 300 pixels gives 1.5 pixels a unit. The lower bound of 1
    // keeps a hint without width from dividing by zero.
    const float pixelsPerUnit = (hintRight - hintLeft) / std::max(1.0f, hint.Rect().Size().x);
    if (pixelsPerUnit <= 0) return;
    // Over a place at either end of the line the words lean inwards, off the line's figures and
    // the other lines' list.
    float shift = 0;
    // With the line from 100 to 900 and the hint from 700 to 1000, the shift is -100 pixels, which
    // at 1.5 pixels a unit sets x to about -66.7.
    if (hintRight > lineRight) shift = lineRight - hintRight;
    // Checked last, so the left edge wins when the hint is wider than the line: its words then
    // start at the line's left end and run over on the right.
    if (hintLeft + shift < lineLeft) shift = lineLeft - hintLeft;
    hint.Position.x = shift / pixelsPerUnit;
}

void SelectPlayerTutorial::ReverseUIActions() {
    ToggleTriggerTutorial::ReverseUIActions();
    if (ManagementMenu) {
        const auto& toggles = ManagementMenu->GetLinePlayerToggles();
        const bool highlights = PlayerHighlights.size() == kPlayer5ManLineup.size();
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            // Unlocks all the toggles, not just those that RunAction went through.
            if (toggles[i]) toggles[i]->Interactable = true;
            if (highlights && i < PlayerHighlights.size() && PlayerHighlights[i])
                PlayerHighlights[i]->SetActive(false);
        }
    }
    if (TapAnimation) TapAnimation->SetActive(false);
}

void PlayerSwapTutorial::RunAction() {
    _needsUIReverse = true;
    // DropFrom raises this event after a swap, whether the card was dragged or placed by clicks.
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation)
        manager->MenuNavigation->OnSquadChanged.Add(this, &PlayerSwapTutorial::OnPlayersSwapped);
    PointTheWay();
    BaseTutorial::RunAction();
}

// Finds the two ends of the swap, locks everything else and starts the guiding animation. It also
// runs again in the middle of the step, from OnPlayersSwapped, so it first forgets what it found
// before.
void PlayerSwapTutorial::PointTheWay() {
    _stopAnimation = false;
    _source = _destination = nullptr;
    _newcomer = nullptr;
    if (ManagementMenu) {
        // Every other place holds still, the other lines' too: the new card goes nowhere but into
        // the line, where the step asks for him.
        for (DragDropPlayerContainer* place : ManagementMenu->CardPlaces())
            place->SetDragDropEnabled(false);
        std::optional<HockeyBase::PlayerPosition> wanted;
        for (DragDropPlayerContainer* place : CollectionPlaces(*ManagementMenu)) {
            // Only the first place of the collection is looked at. If it shows no card, wanted
            // stays empty, no place in the line is picked and the animation does not start.
            _destination = place;
            place->SetDragDropEnabled(true);
            if (const PlayerCardView* view = place->View(); view && view->GetPlayerCard()) {
                wanted = view->GetPlayerCard()->Position;
                _newcomer = view->GetPlayerCard();
            }
            break;
        }
        // The line's other places cannot be chosen either: choosing one would show the squad of
        // his position, without the new card.
        const auto& lines = ManagementMenu->GetLineContainers();
        const auto& toggles = ManagementMenu->GetLinePlayerToggles();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            DragDropPlayerContainer* place = LinePlace(lines[i]);
            // The first place in the line whose position matches the new card becomes the source:
            // for a position at index 3 of the line-up, lines[3] can be dragged and its toggle
            // pressed. Later matches are locked like the rest.
            const bool source = place && !_source && wanted && i < kPlayer5ManLineup.size() &&
                                kPlayer5ManLineup[i] == *wanted;
            if (i < toggles.size() && toggles[i]) toggles[i]->Interactable = source;
            if (!source) continue;
            place->SetDragDropEnabled(true);
            _source = place;
        }
    }
    _phase = Phase::Off;
    if (AnimatedObject && _source && _destination) {
        _firstFrame = true;
        // Set here only so that Update does not stop at Phase::Off; the phase is properly entered
        // on the next frame, through EnterPhase.
        _phase = Phase::Down;
    }
    // The frame and its words stay on the guides' canvas, in front of the squad's cards, and go
    // with the card: as a child of its place they would be drawn under the cards after it.
    if (TargetPlayerHighlight && _destination) {
        PlaceAt(*TargetPlayerHighlight, CentreOf(_destination->Object()));
        TargetPlayerHighlight->SetActive(true);
    }
}

// Looks for the very card noted by PointTheWay, by address, so another player of the same position
// does not count.
bool PlayerSwapTutorial::NewcomerStandsInTheLine() const {
    if (!ManagementMenu || !_newcomer) return false;
    return std::ranges::any_of(ManagementMenu->GetLineContainers(), [this](const auto& line) {
        DragDropPlayerContainer* place = LinePlace(line);
        return place && place->View() && place->View()->GetPlayerCard() == _newcomer;
    });
}

Engine::UI::Control* PlayerSwapTutorial::AskedControl() const {
    return _destination.Get();
}

void PlayerSwapTutorial::OnPlayersSwapped() {
    // Anything else that changed the squad, such as a sale or the automatic line-up, leaves the
    // step asking for the new card still, or for the one now first in the collection.
    if (!NewcomerStandsInTheLine()) {
        // Pointing again may find no source or destination, and then nothing else would put the
        // animated object away.
        if (AnimatedObject) AnimatedObject->SetActive(false);
        PointTheWay();
        return;
    }
    // The test above has to come first, since this forgets the newcomer.
    ReverseUIActions();
    SetEvents(EventsToSetOnSwap);
    if (_callback) _callback();
}

void PlayerSwapTutorial::ReverseUIActions() {
    // The step stops listening before anything else is undone.
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation)
        manager->MenuNavigation->OnSquadChanged.Remove(this);
    BaseTutorial::ReverseUIActions();
    if (AnimatedObject) {
        _stopAnimation = true;
        AnimatedObject->SetActive(false);
    }
    _phase = Phase::Off;
    if (TargetPlayerHighlight) TargetPlayerHighlight->SetActive(false);
    // Undoes the locks that PointTheWay put on the screen's places and toggles, which the step's
    // own lists need not name.
    if (ManagementMenu) {
        for (DragDropPlayerContainer* place : ManagementMenu->CardPlaces())
            place->SetDragDropEnabled(true);
        for (const auto& toggle : ManagementMenu->GetLinePlayerToggles()) {
            if (toggle) toggle->Interactable = true;
        }
    }
    _source = _destination = nullptr;
    _newcomer = nullptr;
}

// More than a question: when the animation has to end, it also hides the object and sets
// Phase::Off. It ends once the step is undone, AnimationStopObject is showing, or either end of
// the swap is gone.
bool PlayerSwapTutorial::KeepAnimating() {
    const bool stop =
        _stopAnimation || (AnimationStopObject && AnimationStopObject->IsActiveSelf());
    if (stop || !AnimatedObject || !_source || !_destination) {
        if (AnimatedObject) AnimatedObject->SetActive(false);
        _phase = Phase::Off;
        return false;
    }
    return true;
}

// Uses the animated object and both places without checking them, so KeepAnimating must have
// returned true in the same frame.
void PlayerSwapTutorial::EnterPhase(Phase phase) {
    _phase = phase;
    _phaseTime = 0;
    switch (phase) {
        case Phase::Down:
            PlaceAt(*AnimatedObject, CentreOf(_source->Object()));
            AnimatedObject->SetActive(true);
            if (auto* animator = AnimatedObject->GetComponent<Engine::Animator>();
                animator && !DownAnimation.empty())
                animator->Play(DownAnimation);
            break;
        // Puts the object exactly on the destination, as the last step of the move may have
        // stopped short of it.
        case Phase::Up: PlaceAt(*AnimatedObject, CentreOf(_destination->Object())); break;
        case Phase::Rest: AnimatedObject->SetActive(false); break;
        case Phase::Move:
        case Phase::Off: break;
    }
}

void PlayerSwapTutorial::FollowDestination() {
    if (!TargetPlayerHighlight || !_destination) return;
    // Shown while the card is, which a list builds only near its view.
    const PlayerCardView* view = _destination->View();
    const bool shown = view && view->Object().IsActiveInHierarchy();
    // Switched only on a change, since this runs every frame while the step lasts.
    if (TargetPlayerHighlight->IsActiveSelf() != shown) TargetPlayerHighlight->SetActive(shown);
    if (!shown) return;
    PlaceAt(*TargetPlayerHighlight, CentreOf(_destination->Object()));
    // Its words are wider than a card: they stand across the middle of the list, inside its sides,
    // whichever column the card is in.
    Engine::UI::ScrollView* list =
        _destination->Object().GetComponentInParent<Engine::UI::ScrollView>();
    auto* words = TargetHint ? TargetHint->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!list || !words) return;
    // With the list's middle at 500 and the words' at 620, they move by -120. They are measured
    // only after the highlight has been placed for this frame.
    const float shift = list->Viewport().WorldCenter().x - words->WorldCenter().x;
    words->SetWorldPosition(words->WorldPosition() + Engine::Vector3(shift, 0, 0));
}

void PlayerSwapTutorial::Update() {
    // Goes on for as long as the step is in force, even when the animation has ended or never
    // began.
    if (_needsUIReverse) FollowDestination();
    if (_phase == Phase::Off) return;
    // It begins a frame late, once the screen has placed its cards.
    if (_firstFrame) {
        _firstFrame = false;
        if (KeepAnimating()) EnterPhase(Phase::Down);
        return;
    }
    // Unscaled time keeps the guide moving when game time is slowed or paused.
    const float step = Engine::Time::UnscaledDelta();
    _phaseTime += step;
    switch (_phase) {
        case Phase::Down:
            if (_phaseTime >= DownTime && KeepAnimating()) EnterPhase(Phase::Move);
            break;
        case Phase::Move: {
            if (!KeepAnimating()) return;
            // Both ends are read anew each frame, because the list may scroll under the animation.
            const Engine::Vector3 from = CentreOf(_source->Object());
            const Engine::Vector3 to = CentreOf(_destination->Object());
            // A MoveTime of zero or less goes straight to Phase::Up, which also keeps it out of
            // the division below.
            if (MoveTime > 0 && _phaseTime < MoveTime) {
                // Over a distance of 600 with a MoveTime of 1.5 seconds the speed is 400 a second,
                // so a frame of 0.02 seconds moves the object by 8.
                const float speed = Engine::Length(to - from) / MoveTime;
                PlaceAt(*AnimatedObject,
                        Engine::MoveTowards(CentreOf(*AnimatedObject), to, speed * step));
            } else {
                EnterPhase(Phase::Up);
            }
            break;
        }
        case Phase::Up:
            if (_phaseTime >= UpTime && KeepAnimating()) EnterPhase(Phase::Rest);
            break;
        case Phase::Rest:
            // After the rest the cycle starts again with Phase::Down, until KeepAnimating or
            // ReverseUIActions ends it.
            if (_phaseTime >= ResetTime && KeepAnimating()) EnterPhase(Phase::Down);
            break;
        case Phase::Off: break;
    }
}

}  // namespace Club
