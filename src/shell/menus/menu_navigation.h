#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Shell {

class GenericErrorPopup;

/// The one way that menus and popups open and close. A menu is an object tagged "Menu", of which
/// one is active at a time; a popup is tagged "Popup" and lies over it.
class MenuNavigation : public Engine::Component {
public:
    using Screen = Engine::SceneObject;
    using ScreenRef = Engine::Ref<Engine::SceneObject>;
    using CanvasGroupRef = Engine::Ref<Engine::UI::CanvasGroup>;

    enum class NavigationType {
        Direct,
        Forwards,
        Backwards,
        Sideways,
        Popup,
        PopupForwards,
        PopupBackwards,
        PopupSideways,
        PopupHide
    };
    enum class FlowType { None, PreMatch, PostMatch, FirstTime };

    ScreenRef StartMenu;
    ScreenRef HomeMenu;  ///< the exit is offered only here
    ScreenRef FirstTimeMenu;
    ScreenRef ExitAppPopupMenu;
    /// The shared message popup: fill it, then show its object with `PopupShow`.
    Engine::Ref<Shell::GenericErrorPopup> GenericErrorPopup;

    // What fades or switches along with certain menus. All may be missing.
    CanvasGroupRef MenuBackgroundCanvas, BlackBackgroundCanvas, CreatePlayerCanvas, EnergyCanvas,
        LogoCanvas;
    ScreenRef TeamSelectPitch;
    std::vector<ScreenRef> TeamSelectMenus, LogoVisibleMenus;
    /// Menus and popups that handle the back key themselves, and other objects that block it.
    std::vector<ScreenRef> CustomBackMenus;

    std::string MenuTag = "Menu", PopupTag = "Popup";
    float FadeTimeMultiplier = 1;    ///< opacity per second
    float FadePauseDuration = 0.2f;  ///< seconds between one menu and the next
    bool DebugMenus = true;          ///< leaves the menus as they were authored

    /// At the start, if the tutorial match is still to be played.
    Engine::Event<> TutorialMatchSetup;
    Engine::Event<> AllPopupsClosedEvent, MenuShownEvent, PopupShownEvent, OnSquadChanged;

    /// The one of the menu scene; null outside it.
    static MenuNavigation* Instance();

    // These two outlast the menu scene, so that the menus after a match know how they were reached.
    static NavigationType LastOperation();
    static FlowType Flow();

    // Menus. A fade takes some frames, during which nothing can be tapped.
    void NavigateForward(ScreenRef nextMenu) { NavigateForwardNoFade(nextMenu, true); }
    void NavigateForwardNoFade(Screen* nextMenu, bool doFadeOut);
    void NavigateBack();
    /// Leaves the back stack alone.
    void NavigateSideways(Screen* nextMenu, bool newMenu);
    void NavigateHome();
    /// Also with nothing to go back to, and leaving the popups open.
    static void GoHome();
    void SelectStartingMenu(bool transition);
    /// All but the start menu.
    void MenuHideAll();
    void RefreshCurrentMenu();
    Screen* GetCurrentMenu() const;
    const std::string& GetCurrentMenuName() const { return _currentMenuName; }
    Screen* PopLastMenuFromStack();
    void PushMenuOntoStack(Screen* menu);

    // Popups.
    void PopupShow(ScreenRef popupMenu);
    void PopupNavigateForward(ScreenRef nextPopup);
    /// One step; with no step to take, closes all if asked to.
    void PopupNavigateBack(bool closeAll);
    void PopupHideAll();
    const std::string& GetCurrentPopupName() const { return _currentPopupName; }

    // Flows. One ends by itself on going back to the menu where it began, or home.
    void BeginFlow(FlowType flowType);
    void BeginPreMatchFlow() { BeginFlow(FlowType::PreMatch); }
    /// Only if it is the one that is running.
    void EndFlow(FlowType flowType);
    void EndFlow() { EndFlow(Flow()); }

    static bool HasPlayedTutorialMatch();
    static bool IsFirstTime();
    /// Counts the tutorial match as played and goes on to the first menu.
    void LoadTutorialMenu();
    void CloseApp();

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void HandleBackKey();
    bool IsNonMenuCustomBack() const;
    void ShowPopup(Screen& popup, NavigationType operation);
    void FadeTo(Screen* nextMenu, bool fadeOut = true);
    Engine::Routine Transition(ScreenRef originMenu, ScreenRef nextMenu, bool fadeOut);
    Engine::Routine FadeIn(ScreenRef originMenu, ScreenRef nextMenu);
    void SwitchTeamSelectBackdrop(Screen* originMenu, Screen* nextMenu, bool withBlack) const;
    /// Sets the opacity of a menu that is going or coming, and of what fades along with it.
    void SetAlphaOfMenu(Screen& menu, Screen* originMenu, Screen* nextMenu, float alpha) const;

    std::vector<ScreenRef> _menuStack, _popupStack;
    std::string _currentMenuName, _currentPopupName;
    ScreenRef _flowStartMenu;
};

}  // namespace Shell
