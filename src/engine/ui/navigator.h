#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/shown_graphics.h"

namespace Engine::UI {

class Control;

/// The control that the navigator chooses first on its screen or popup. Return, Space and a pad's
/// A click it even before the mark has been shown.
class SubmitButton : public Component {};

/// A control that spends money or premium currency, such as a popup's buy button. The mark never
/// starts on it, nor goes back to it by itself when its screen comes back, and Return, Space or A
/// press it only once the mark has been shown and moved there: a `SubmitButton` on it counts for
/// nothing, and its screen starts on its way out instead, the main button or else the first
/// control that does not sell.
class Sells : public Component {};

/// Keeps the pad and the keys away from the controls below it, for screens that those keys work
/// in a way of their own, such as a match in play.
class NoNavigation : public Component {};

/// A part that opens beside the control that opened it, such as a strip of amounts to buy under the
/// row it belongs to: when it comes the mark goes into it, at its main button, while the rest of
/// the screen stays within reach around it.
class TakesTheMark : public Component {};

/// Controls that stand beside every screen, such as the testers' console button: the pad and the
/// keys reach them together with those of the screen or popup in front, and they never take the
/// mark from it, though their canvas is drawn over everything.
class BesideEveryScreen : public Component {};

/// Works every control on the screen by pad and keys: the arrows, the d-pad and the left stick move
/// the mark to the nearest control that way, Tab and Shift+Tab go through them in reading order,
/// and Return, Space or A click the marked one. Only controls within reach of a finger and on the
/// frontmost canvas that has any count, so a popup or an open list takes the mark; when it closes,
/// the mark goes back where it was. A press
/// of a finger or the mouse moves the mark too. Going back is the menus' own business.
///
/// It looks at the screen only when a key asks it to or when controls come and go, never merely
/// because a frame has passed.
class Navigator {
public:
    static Navigator& Instance();

    Control* Focused() const;
    /// Whether the mark is on the screen: from the first press of a key or button that moves it.
    bool IsMarking() const { return _marking; }
    /// Puts the mark on a control, and scrolls it into view. One still on its way in, such as on a
    /// panel that slides in, keeps the mark for a moment until it arrives.
    void Focus(Control& control);
    /// The controls within reach, in reading order.
    std::vector<Control*> Reachable();

    /// Forgets where the mark stood on a screen or popup that went, so that when it next comes it
    /// marks its main button, as a screen opened afresh does, rather than the control last used on
    /// it.
    void ForgetMarksWithin(const SceneObject& screen);

    void OnPointerPressed(Control& control);
    void Step();

private:
    struct Candidate {
        Control* control;
        Box rect;       ///< in screen pixels
        int sortOrder;  ///< of its canvas
        bool beside;    ///< under `BesideEveryScreen`
    };
    enum class Command { None, Up, Down, Left, Right, Next, Previous, Submit };

    Command ReadCommand();
    void ShowMark();
    void HideMark();
    void Mark(Control& control);

    // Within reach: which controls count, in reading order.
    void Gather();
    bool IsCandidate(const Control* control) const;

    // Lists: a row scrolled out of view is reached through its list, and kept in view when marked.
    /// Where to look for the control to see whether it is in front, and what must stand there.
    static std::pair<Vector2, SceneObject*> ListedReach(SceneObject& controlObject,
                                                        const Box& rect);
    bool KeepInView();

    // Ways: where a way pressed, or Tab, takes the mark.
    Control* Beside(Command direction) const;
    /// Only among the controls inside `within`, when it is given.
    Control* NearestThatWay(const Candidate& from, Command direction,
                            const SceneObject* within) const;
    Control* AlongGroup(const Candidate& from, Command direction) const;
    Control* BackToTab(const Candidate& from, Command direction) const;
    Control* Following(int step) const;
    bool Adjusts(Command command) const;

    // Handing over: what takes the mark when the marked control goes, and when a part comes.
    void Validate();
    void RememberCovered();
    Control* Pick(const Box* lostPlace = nullptr, bool rebuilt = false);
    /// On that canvas only, when one is given, and among the controls inside `within`.
    Control* Nearest(const Box& place, const Canvas* canvas = nullptr,
                     const SceneObject* within = nullptr) const;
    Control* NearestAround(const Control& lost, const Box& place) const;
    Control* TabShowing(const SceneObject& page) const;
    void EnterNewPart();
    void Resume(Command command);

    Ref<Control> _focus;
    Box _focusRect;            ///< where the marked control stood when last seen, in screen pixels
    Ref<Canvas> _focusCanvas;  ///< the canvas it stood on
    Ref<SceneObject> _focusScreen;  ///< the screen or popup it belonged to
    Ref<SceneObject> _enteredPart;  ///< the `TakesTheMark` part that the mark last went into
    Ref<Control> _awaited;          ///< given the mark before it came within reach
    float _awaitUntil = 0.0f;
    Vector2 _screenSize{0.0f};
    /// Marked controls that went out of reach, and where they stood; the latest last.
    struct Covered {
        Ref<Control> control;
        Box rect;
    };
    std::vector<Covered> _covered;
    /// A marked control hidden in place with nothing to stand in for it, as a watch button gives
    /// way to a note while the next advert loads: the mark waits to go back to it, or to what comes
    /// where it stood, or to a main button that comes on its screen, until a key is pressed there.
    struct Waiting {
        Ref<Control> control;
        /// Its screen, which may build its controls again while it is away, as a popup's rows.
        Ref<SceneObject> screen;
        Box rect;
        std::vector<Ref<Control>> seen;  ///< within reach when the wait began
    };
    std::optional<Waiting> _waiting;
    std::vector<Candidate> _candidates;
    std::vector<ShownGraphic> _graphics;
    Ref<SceneObject> _mark;
    bool _marking = false;
    bool _wasEnabled = false;
    bool _wasEditing = false;
    int _seenChanges = -1;
    Command _held = Command::None;
    float _repeatAt = 0.0f;
};

/// Counts the controls that were switched on or off, so that the navigator knows when to look.
int ControlChanges();
void NoteControlChange();

/// While a drop-down's list is open or a field is being typed in, and in the frame that it closes,
/// Escape, B and Back are that widget's: the menus do not go back on them.
bool IsBackTakenByWidget();
void NoteBackTaken(bool taken);

}  // namespace Engine::UI
