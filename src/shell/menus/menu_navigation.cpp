/*
 * Moves the user between menus and popups and remembers the way back. Going forward pushes the
 * menu on screen onto a stack and going back pops it; popups have a stack of their own, which a
 * menu step empties first. A step forward, back, sideways or home records its kind in state kept
 * per application, then starts a routine that fades the old menu out, swaps the backdrop and fades
 * the next one in, with input locked meanwhile. The names of the current menu and popup decide
 * what the back key does.
 */
#include "shell/menus/menu_navigation.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/modifier.h"
#include "engine/ui/navigator.h"
#include "players/failure_reports.h"
#include "shell/game_sound.h"
#include "shell/menus/menu_club.h"
#include "shell/popups/generic_error_popup.h"

namespace Shell {

using Engine::UI::CanvasGroup;
using Engine::UI::EventSystem;
using enum MenuNavigation::NavigationType;

ENGINE_TYPE(MenuNavigation, Engine::Component)
    .Method("NavigateBack", &MenuNavigation::NavigateBack)
    .Method("NavigateHome", &MenuNavigation::NavigateHome)
    .Method("PopupNavigateBack", &MenuNavigation::PopupNavigateBack)
    .Method("PopupHideAll", &MenuNavigation::PopupHideAll)
    .Method("PopupShow", &MenuNavigation::PopupShow)
    .Method("BeginPreMatchFlow", &MenuNavigation::BeginPreMatchFlow)
    .Method("LoadTutorialMenu", &MenuNavigation::LoadTutorialMenu)
    .Method("CloseApp", &MenuNavigation::CloseApp)
    .Field("StartMenu", &MenuNavigation::StartMenu)
    .Field("HomeMenu", &MenuNavigation::HomeMenu)
    .Field("FirstTimeMenu", &MenuNavigation::FirstTimeMenu)
    .Field("ExitAppPopupMenu", &MenuNavigation::ExitAppPopupMenu)
    .Field("GenericErrorPopup", &MenuNavigation::GenericErrorPopup)
    .Field("MenuBackgroundCanvas", &MenuNavigation::MenuBackgroundCanvas)
    .Field("BlackBackgroundCanvas", &MenuNavigation::BlackBackgroundCanvas)
    .Field("CreatePlayerCanvas", &MenuNavigation::CreatePlayerCanvas)
    .Field("EnergyCanvas", &MenuNavigation::EnergyCanvas)
    .Field("LogoCanvas", &MenuNavigation::LogoCanvas)
    .Field("TeamSelectPitch", &MenuNavigation::TeamSelectPitch)
    .Field("TeamSelectMenus", &MenuNavigation::TeamSelectMenus)
    .Field("LogoVisibleMenus", &MenuNavigation::LogoVisibleMenus)
    .Field("CustomBackMenus", &MenuNavigation::CustomBackMenus)
    .Field("MenuTag", &MenuNavigation::MenuTag)
    .Field("PopupTag", &MenuNavigation::PopupTag)
    .Field("FadeTimeMultiplier", &MenuNavigation::FadeTimeMultiplier)
    .Field("FadePauseDuration", &MenuNavigation::FadePauseDuration)
    .Field("DebugMenus", &MenuNavigation::DebugMenus)
    .Field("TutorialMatchSetup", &MenuNavigation::TutorialMatchSetup)
    .Field("AllPopupsClosedEvent", &MenuNavigation::AllPopupsClosedEvent)
    .Field("MenuShownEvent", &MenuNavigation::MenuShownEvent)
    .Field("PopupShownEvent", &MenuNavigation::PopupShownEvent)
    .Field("OnSquadChanged", &MenuNavigation::OnSquadChanged);

namespace {

using Screen = MenuNavigation::Screen;
using ScreenRef = MenuNavigation::ScreenRef;

// Kept per application and not in the component, so the last operation and the flow outlast a
// navigation that is destroyed with its scene.
struct Lasting {
    Engine::Ref<MenuNavigation> instance;
    MenuNavigation::NavigationType lastOperation = Direct;
    MenuNavigation::FlowType flow = MenuNavigation::FlowType::None;
};

Lasting& State() {
    return Engine::PerApplication<Lasting>();
}

// Searches depth first and leaves out everything below an inactive object. The children of a match
// are searched as well.
void CollectActive(const std::vector<Screen*>& objects, std::string_view tag,
                   std::vector<ScreenRef>& found) {
    for (Screen* object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        if (object->Tag() == tag) found.emplace_back(object);
        CollectActive(object->Children(), tag, found);
    }
}

// The list is complete before a caller switches anything off, so the walk is not disturbed by it.
// Callers test each entry for null.
std::vector<ScreenRef> ActiveWithTag(std::string_view tag) {
    std::vector<ScreenRef> found;
    CollectActive(Engine::Scenes::AllRoots(), tag, found);
    return found;
}

// Compares names, not objects, so two screens of the same name count as one. Empty entries are
// passed over.
bool Lists(const std::vector<ScreenRef>& screens, std::string_view name) {
    return std::ranges::any_of(
        screens, [name](const Screen* screen) { return screen && screen->Name() == name; });
}

bool Lists(const std::vector<ScreenRef>& screens, const Screen* screen) {
    return screen && Lists(screens, screen->Name());
}

void SetAlpha(CanvasGroup* group, float alpha) {
    if (group) group->Alpha = alpha;
}

/// Keeps the pointer and the back key out for as long as it lives, however its routine ends. Of
/// overlapping fades the first holds the lock.
class InputLock {
public:
    // Without a current event system the lock takes nothing, and its destructor then leaves input
    // as it is.
    InputLock() : _held(EventSystem::Current() != nullptr) {
        if (_held) EventSystem::Instance().SetEnabled(false);
    }
    // A copy would switch input on again while the first lock still lives.
    InputLock(const InputLock&) = delete;
    ~InputLock() {
        if (_held) EventSystem::Instance().SetEnabled(true);
    }

private:
    bool _held;
};

}  // namespace

MenuNavigation* MenuNavigation::Instance() {
    return State().instance;
}

MenuNavigation::NavigationType MenuNavigation::LastOperation() {
    return State().lastOperation;
}

MenuNavigation::FlowType MenuNavigation::Flow() {
    return State().flow;
}

void MenuNavigation::OnCreate() {
    // The navigation already registered stays, and the newcomer removes its whole object before
    // touching any menu.
    if (State().instance) return Destroy(&Object());
    State().instance = this;
    if (EnergyCanvas) EnergyCanvas->Object().SetActive(false);
    if (!StartMenu) return Engine::Log::Error("No start menu has been assigned.");
    // Leaves the menus and popups as the scene has them.
    if (DebugMenus) return;
    PopupHideAll();
    MenuHideAll();
    // Set after PopupHideAll, which records PopupHide.
    State().lastOperation = Direct;
    Engine::Input::SetMultiTouchEnabled(false);
}

void MenuNavigation::OnStart() {
    MenuClub::Answer().MenusStarted(*this);
    // Before the tutorial match no menu is chosen here; the listeners of TutorialMatchSetup take
    // over.
    if (!HasPlayedTutorialMatch()) return TutorialMatchSetup();
    GameSound::Answer().SetInMenu();
    SelectStartingMenu(false);
    // The popup is tested first because asking for the notice uses it up; without a popup it stays
    // for later.
    if (GenericErrorPopup && MenuClub::Answer().TakeLostClubNotice()) {
        GenericErrorPopup->SetMessageKeys("Shell/ClubLost", "Shell/ClubLostTitle");
        PopupShow(&GenericErrorPopup->Object());
    }
}

void MenuNavigation::OnDestroy() {
    // A duplicate destroyed in OnCreate is not the registered instance, so it must not undo the
    // setting.
    if (State().instance == this) Engine::Input::SetMultiTouchEnabled(true);
}

void MenuNavigation::Update() {
    // A controller's Back button arrives as Escape; its B goes back too.
    const bool back =
        Engine::Input::KeyDown(Engine::Key::Escape) || Engine::Input::KeyDown(Engine::Key::PadB);
    if (EventSystem::Current() && back && !Engine::UI::IsBackTakenByWidget() &&
        !IsNonMenuCustomBack())
        HandleBackKey();
}

bool MenuNavigation::IsNonMenuCustomBack() const {
    // An active object that is neither menu nor popup keeps the back key wholly to itself. Listed
    // menus and popups are left to HandleBackKey, which knows them by name.
    return std::ranges::any_of(CustomBackMenus, [this](const Screen* object) {
        return object && object->IsActiveSelf() && object->Tag() != MenuTag &&
               object->Tag() != PopupTag;
    });
}

void MenuNavigation::HandleBackKey() {
    // A popup opened by PopupShow is not on the stack, so the last operation is what reveals it.
    if (!_popupStack.empty() || LastOperation() == Popup) {
        // A listed popup swallows the key: the menu beneath does not go back either.
        if (!Lists(CustomBackMenus, _currentPopupName)) PopupNavigateBack(true);
    } else if (!_menuStack.empty()) {
        if (!Lists(CustomBackMenus, _currentMenuName)) NavigateBack();
    } else if (ExitAppPopupMenu && HomeMenu && _currentMenuName == HomeMenu->Name() &&
               _currentPopupName.empty()) {
        // Reached only on the home menu with nothing to go back to and no popup named as open.
        PopupShow(ExitAppPopupMenu);
    }
}

Screen* MenuNavigation::GetCurrentMenu() const {
    // Looked up afresh on each call, as a fade updates _currentMenuName only at its end.
    return Engine::Scenes::FindWithTag(MenuTag);
}

// Each step records its own kind after closing the popups, which records theirs.
void MenuNavigation::NavigateForwardNoFade(Screen* nextMenu, bool doFadeOut) {
    if (!GetCurrentMenu()) return;
    // A screen gone forward to starts on its main button; one gone back to, where it was left.
    if (nextMenu) Engine::UI::Navigator::Instance().ForgetMarksWithin(*nextMenu);
    PopupHideAll();
    // Pushed while it is still on screen, since the fade will switch it off.
    PushMenuOntoStack(GetCurrentMenu());
    State().lastOperation = Forwards;
    FadeTo(nextMenu, doFadeOut);
}

void MenuNavigation::NavigateBack() {
    if (_menuStack.empty()) return;
    Screen* previous = PopLastMenuFromStack();
    // A flow begun on a menu that has since left the stack ends at home all the same.
    if (previous == _flowStartMenu || (previous && previous == HomeMenu.Get())) EndFlow();
    PopupHideAll();
    State().lastOperation = Backwards;
    FadeTo(previous);
}

// Leaves the stack alone, so Back skips the menu being left: from A forward to B and sideways to
// C, Back leads to A.
void MenuNavigation::NavigateSideways(Screen* nextMenu, bool newMenu) {
    if (newMenu && nextMenu) Engine::UI::Navigator::Instance().ForgetMarksWithin(*nextMenu);
    PopupHideAll();
    // A new menu counts as a step forward for whoever reads LastOperation, though nothing is
    // pushed.
    State().lastOperation = newMenu ? Forwards : Sideways;
    FadeTo(nextMenu);
}

void MenuNavigation::NavigateHome() {
    // An empty stack means no step to undo, and open popups then stay open too.
    if (_menuStack.empty()) return;
    PopupHideAll();
    GoHome();
}

// Acts on the registered instance and does nothing without one. It leaves popups alone, so
// NavigateHome closes them beforehand.
void MenuNavigation::GoHome() {
    MenuNavigation* navigation = State().instance;
    if (!navigation) return;
    navigation->EndFlow();
    // With the stack empty, the back key at home offers to leave the app.
    navigation->_menuStack.clear();
    State().lastOperation = Direct;
    navigation->FadeTo(navigation->HomeMenu);
}

void MenuNavigation::SelectStartingMenu(bool transition) {
    Engine::Input::ResetAxes();
    Screen* menu = StartMenu;
    if (IsFirstTime() && FirstTimeMenu) {
        BeginFlow(FlowType::FirstTime);
        menu = FirstTimeMenu;
    } else if (!menu || menu->IsActiveSelf()) {
        // A start menu that is already on needs no switching, and MenuShownEvent is not raised for
        // it.
        return;
    }
    // A fade needs a menu to come from; with none named, the menu appears at once.
    if (transition && !_currentMenuName.empty()) return FadeTo(menu);
    menu->SetActive(true);
    // Named here because no fade will do it.
    _currentMenuName = menu->Name();
    MenuShownEvent();
}

void MenuNavigation::MenuHideAll() {
    for (Screen* menu : ActiveWithTag(MenuTag)) {
        // The start menu keeps the state it has in the scene, which SelectStartingMenu checks
        // later.
        if (menu && menu != StartMenu) menu->SetActive(false);
    }
    if (StartMenu) _currentMenuName = StartMenu->Name();
}

void MenuNavigation::RefreshCurrentMenu() {
    Screen* menu = GetCurrentMenu();
    if (!menu) return;
    // Switching it off and on makes its components go through being enabled again.
    menu->SetActive(false);
    menu->SetActive(true);
}

Screen* MenuNavigation::PopLastMenuFromStack() {
    if (_menuStack.empty()) return nullptr;
    Screen* menu = _menuStack.back();
    _menuStack.pop_back();
    return menu;
}

void MenuNavigation::PushMenuOntoStack(Screen* menu) {
    if (menu) _menuStack.emplace_back(menu);
}

void MenuNavigation::ShowPopup(Screen& popup, NavigationType operation) {
    // Recorded before the popup is switched on, so that what wakes with it can already read the
    // operation.
    State().lastOperation = operation;
    popup.SetActive(true);
    _currentPopupName = popup.Name();
}

void MenuNavigation::PopupShow(ScreenRef popupMenu) {
    // The popup must exist. It is not pushed, as the stack holds only popups that lie beneath the
    // current one.
    ShowPopup(*popupMenu, Popup);
    PopupShownEvent();
}

void MenuNavigation::PopupNavigateForward(ScreenRef nextPopup) {
    // After A is shown and B follows it, the stack holds A. Going back shows A and empties the
    // stack; going back again closes A only if closeAll is set.
    Screen* current = Engine::Scenes::FindWithTag(PopupTag);
    if (!current) return;
    _popupStack.emplace_back(current);
    // Recorded before the current popup goes off, so that its closing can be told from a real one.
    State().lastOperation = PopupForwards;
    current->SetActive(false);
    ShowPopup(*nextPopup, PopupForwards);
}

void MenuNavigation::PopupNavigateBack(bool closeAll) {
    if (_popupStack.empty()) {
        if (closeAll) PopupHideAll();
        return;
    }
    if (Screen* current = Engine::Scenes::FindWithTag(PopupTag)) current->SetActive(false);
    // Copied, because pop_back destroys the element.
    const ScreenRef previous = _popupStack.back();
    _popupStack.pop_back();
    ShowPopup(*previous, PopupBackwards);
}

void MenuNavigation::PopupHideAll() {
    _popupStack.clear();
    for (Screen* popup : ActiveWithTag(PopupTag)) {
        if (!popup) continue;
        // An animated popup switches itself off at the end of its animation.
        auto* animator = popup->GetComponent<Engine::Animator>();
        // An animated popup therefore stays active for a while after this call, though its name is
        // cleared at once.
        animator ? animator->Play("Anim_OUT") : popup->SetActive(false);
    }
    _currentPopupName.clear();
    State().lastOperation = PopupHide;
    // Raised even when no popup was open, and so on menu steps too. It comes last, so listeners
    // find the stack and the name already cleared.
    AllPopupsClosedEvent();
}

void MenuNavigation::BeginFlow(FlowType flowType) {
    State().flow = flowType;
    // Remembered so that NavigateBack can end the flow on returning to this menu.
    _flowStartMenu = GetCurrentMenu();
}

void MenuNavigation::EndFlow(FlowType flowType) {
    // Ending a flow that is not the running one changes nothing.
    if (flowType != Flow()) return;
    State().flow = FlowType::None;
    _flowStartMenu = nullptr;
}

bool MenuNavigation::HasPlayedTutorialMatch() {
    return MenuClub::Answer().HasPlayedTutorialMatch();
}

bool MenuNavigation::IsFirstTime() {
    return MenuClub::Answer().IsFirstTime();
}

void MenuNavigation::LoadTutorialMenu() {
    if (!IsFirstTime()) return;
    // Counted before the menu is chosen, so the choice is made on the club's new state.
    MenuClub::Answer().CountTutorialMatchPlayed();
    SelectStartingMenu(true);
}

void MenuNavigation::CloseApp() {
    Engine::Application::Quit();
}

void MenuNavigation::FadeTo(Screen* nextMenu, bool fadeOut) {
    // The menu to leave is looked up now, before the routine starts.
    StartRoutine(Transition(GetCurrentMenu(), nextMenu, fadeOut));
}

// Takes references and not plain pointers, because a menu may be destroyed between two frames; the
// loops test for it each time.
Engine::Routine MenuNavigation::Transition(ScreenRef originMenu, ScreenRef nextMenu, bool fadeOut) {
    // Lives in the routine, so input stays locked through the pause and the fade-in.
    const InputLock lock;
    if (const CanvasGroup* group = originMenu ? originMenu->GetComponent<CanvasGroup>() : nullptr) {
        // At zero the loop below is skipped and the menu vanishes at once.
        if (!fadeOut) SetAlphaOfMenu(*originMenu, originMenu, nextMenu, 0);
        // With a FadeTimeMultiplier of 4, a full fade takes a quarter of a second at any frame
        // rate.
        while (originMenu && group->Alpha > 0) {
            SetAlphaOfMenu(
                *originMenu, originMenu, nextMenu,
                std::max(group->Alpha - Engine::Time::Delta() * FadeTimeMultiplier, 0.0f));
            co_await Engine::NextFrame();
        }
    }
    if (originMenu) originMenu->SetActive(false);
    // Done between the two fades, when the old menu is off and the next not yet on.
    SwitchTeamSelectBackdrop(originMenu, nextMenu, fadeOut);
    co_await Engine::WaitForSeconds(fadeOut ? FadePauseDuration : 0);
    co_await FadeIn(originMenu, nextMenu);
}

Engine::Routine MenuNavigation::FadeIn(ScreenRef originMenu, ScreenRef nextMenu) {
    if (originMenu && !nextMenu)
        HockeyBase::FailureReports::Report("SetAlphaOfNextMenu nextMenu is null, originMenu = " +
                                           originMenu->Name());
    // The old menu is off by now, so no menu is shown and MenuShownEvent is not raised.
    if (!nextMenu) co_return;
    // A missing origin is only reported; the next menu is still shown.
    if (!originMenu)
        HockeyBase::FailureReports::Report("SetAlphaOfNextMenu originMenu is null, nextMenu = " +
                                           nextMenu->Name());

    const CanvasGroup* group = nextMenu->GetComponent<CanvasGroup>();
    // Made transparent before it is switched on, or it would flash at full strength for a frame.
    if (group) SetAlphaOfMenu(*nextMenu, originMenu, nextMenu, 0);
    nextMenu->SetActive(true);
    // Raised as the fade-in begins, when _currentMenuName still holds the former name.
    MenuShownEvent();
    // A menu without a canvas group is shown in full at once.
    while (nextMenu && group && group->Alpha < 1) {
        SetAlphaOfMenu(*nextMenu, originMenu, nextMenu,
                       std::min(group->Alpha + Engine::Time::Delta() * FadeTimeMultiplier, 1.0f));
        co_await Engine::NextFrame();
    }
    if (nextMenu) _currentMenuName = nextMenu->Name();
}

void MenuNavigation::SwitchTeamSelectBackdrop(Screen* originMenu, Screen* nextMenu,
                                              bool withBlack) const {
    const bool entering = Lists(TeamSelectMenus, nextMenu);
    // Between two ordinary menus the backdrop stays as it is.
    if (!entering && !Lists(TeamSelectMenus, originMenu)) return;
    if (withBlack) SetAlpha(BlackBackgroundCanvas, entering ? 1 : 0);
    if (TeamSelectPitch) TeamSelectPitch->SetActive(entering);
}

void MenuNavigation::SetAlphaOfMenu(Screen& menu, Screen* originMenu, Screen* nextMenu,
                                    float alpha) const {
    SetAlpha(menu.GetComponent<CanvasGroup>(), alpha);
    // A menu that is not listed leaves the logo's alpha untouched.
    if (Lists(LogoVisibleMenus, &menu)) SetAlpha(LogoCanvas, alpha);

    // The team-select menus stand on the rink, with black between; all others on the backdrop.
    const bool entersTeamSelect = Lists(TeamSelectMenus, nextMenu);
    if (entersTeamSelect || Lists(TeamSelectMenus, originMenu)) {
        // True for the next menu when entering team select and for the old one when leaving it. On
        // entering, a next menu at alpha 0.25 has black at 0.75 over the rink, while the old menu
        // took the backdrop down with it.
        const bool isOnRink = (&menu == nextMenu) == entersTeamSelect;
        isOnRink ? SetAlpha(BlackBackgroundCanvas, 1 - alpha)
                 : SetAlpha(MenuBackgroundCanvas, alpha);
    }
    if (CreatePlayerCanvas && !Lists(TeamSelectMenus, &menu)) {
        CreatePlayerCanvas->Alpha = alpha;
        // Switched off entirely at zero, not just made transparent.
        CreatePlayerCanvas->Object().SetActive(alpha > 0);
    }
}

}  // namespace Shell
