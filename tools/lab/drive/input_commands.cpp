// The player's hands.

#include <map>

#include "engine/core/per_application.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "lab/drive/command.h"
#include "lab/drive/object_search.h"

namespace Lab {
namespace {

namespace Devices = Engine::VirtualDevices;
using Devices::Contact;
using Engine::SceneObject;
using Engine::Vector2;

constexpr int kMouse = -1;
// Apart from the low numbers that scripts are likely to use, so that a tap can happen while
// another finger is held. A script that presses finger 9 itself shares its place with `tap`.
constexpr int kTapFinger = 9;
// How long a short press is held, and also how long the game runs after letting go.
constexpr int kPressFrames = 3;
// 300 frames, five seconds at 60 frames a second, for a thing to appear and come within reach.
constexpr int kPatienceFrames = 5 * 60;

struct Pointers {
    std::map<int, Vector2> places;
};

// A pointer that hasn't been used yet gets a new entry here, so moving or lifting it without a
// press starts from a default point.
Vector2& PlaceOf(int pointer) {
    return Engine::PerApplication<Pointers>().places[pointer];
}

// Every contact goes through here, so that the noted place is where the pointer last was: `Move`
// starts from it and `Lift` lets go at it.
void Touch(int pointer, Contact contact, Vector2 point) {
    PlaceOf(pointer) = point;
    pointer == kMouse ? Devices::Mouse(contact, point) : Devices::Finger(pointer, contact, point);
}

// The whole text has to match, not a part of it. Several objects may show the same text, and
// `ReadPoint` takes the first within reach.
std::vector<SceneObject*> ObjectsShowing(const std::string& text) {
    std::vector<SceneObject*> objects;
    for (const ShownText& shown : ShownTexts()) {
        if (shown.text == text) objects.push_back(shown.object);
    }
    return objects;
}

/// Fractions of the screen from its top left, or a thing on it, which gets a moment to slide in.
Vector2 ReadPoint(Driver& driver, Words& words) {
    // Scripts count down from the top and the engine up from the bottom, hence `1 -`: on 1280x720,
    // `0.25 0.1` becomes (320, 648). The braces matter too, as they guarantee that X is read
    // before Y.
    if (words.NextIsNumber())
        return Vector2{words.Number(), 1 - words.Number()} * Engine::Screen::Size();

    const auto find = words.Accept("text") ? &ObjectsShowing : &FindObjects;
    const std::string name = words.Next();
    Vector2 point;
    // Searches afresh at each call, so things that appear, move or vanish while frames pass are
    // handled, and `point` is where the thing is in the frame that finds it.
    const auto isFound = [&] {
        for (SceneObject* object : find(name)) {
            if (!IsInReach(*object)) continue;
            point = ScreenPoint(*object);
            return true;
        }
        return false;
    };
    // This lets the game run, so a command that names a thing can take up to 300 frames before its
    // own input begins.
    if (!driver.RunUntil(isFound, kPatienceFrames)) {
        throw std::runtime_error("'" + name + "' is not on the screen, or is covered");
    }
    return point;
}

int ReadPointer(Words& words) {
    return words.Accept("mouse") ? kMouse : words.Integer();
}

/// "down", "up", or a press that lasts a moment or "for" a time.
void Operate(Driver& driver, Words& words, const std::function<void(bool)>& setHeld) {
    // `down` and `up` only change the state and run no frame, so a key can stay held over the
    // commands that follow.
    if (words.Accept("down")) return setHeld(true);
    if (words.Accept("up")) return setHeld(false);
    setHeld(true);
    driver.RunFrames(words.Accept("for") ? words.Frames() : kPressFrames);
    setHeld(false);
    // Lets the game see the release before the next command, which might press the same thing
    // again. A plain press takes 3 + 3 frames.
    driver.RunFrames(kPressFrames);
}

// The pointer is a template argument so that each variant is a plain function that fits the
// command table. The point is found once, so the lift lands where the press did even if the thing
// has moved.
template <int Pointer>
void Tap(Driver& driver, Words& words) {
    const Vector2 point = ReadPoint(driver, words);
    Operate(driver, words,
            [&](bool held) { Touch(Pointer, held ? Contact::Press : Contact::Lift, point); });
}

void Press(Driver& driver, Words& words) {
    const int pointer = ReadPointer(words);
    // The pointer is read in a statement of its own because the order in which arguments are
    // evaluated isn't fixed, and `ReadPoint` takes words from the same line.
    Touch(pointer, Contact::Press, ReadPoint(driver, words));
    driver.RunFrames();
}

void Move(Driver& driver, Words& words) {
    const int pointer = ReadPointer(words);
    // A copy, not a reference: `Touch` overwrites the noted place on every step.
    const Vector2 from = PlaceOf(pointer);
    // Y is negated because scripts count downwards: `by 0 0.1` on a screen 720 high moves 72
    // pixels down.
    const Vector2 to = words.Accept("by") ? from + Vector2{words.Number(), -words.Number()} *
                                                       Engine::Screen::Size()
                                          : ReadPoint(driver, words);
    const int frames = words.Accept("over") ? words.Frames() : 1;
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the fixed start each time and counted from 1, so the last step lands on
        // `to`: `over 4` goes to 0.25, 0.5, 0.75 and 1 of the way.
        Touch(pointer, Contact::Move, Engine::Lerp(from, to, static_cast<float>(frame) / frames));
        driver.RunFrames();
    }
}

void Lift(Driver& driver, Words& words) {
    const int pointer = ReadPointer(words);
    Touch(pointer, Contact::Lift, PlaceOf(pointer));
    driver.RunFrames();
}

void Key(Driver& driver, Words& words) {
    const std::string name = words.Next();
    Operate(driver, words, [&](bool held) { Devices::SetKey(name, held); });
}

void Pad(Driver& driver, Words& words) {
    const std::string name = words.Next();
    if (name == "plug" || name == "unplug") {
        // The driver owns the pad, so assigning null destroys it. The frames after it give the
        // game time to notice the change.
        driver.Pad = name == "plug" ? std::make_unique<Devices::Pad>() : nullptr;
        return driver.RunFrames(kPressFrames);
    }
    if (!driver.Pad) throw std::runtime_error("no controller is plugged in");
    // A number after the name means an axis, which is set without running a frame, so several axes
    // can be set for the same one.
    if (words.NextIsNumber()) return driver.Pad->SetAxis(name, words.Number());
    Operate(driver, words, [&](bool held) { driver.Pad->SetButton(name, held); });
}

const DriveCommand kCommands[] = {
    {"tap POINT [for TIME]",
     "POINT is an OBJECT, text \"Play\", or X Y as fractions from the top left", &Tap<kTapFinger>},
    {"click POINT [for TIME]", "The same with the mouse", &Tap<kMouse>},
    {"press FINGER POINT", "FINGER is a number, or mouse", &Press},
    {"move FINGER POINT|by X Y [over TIME]", "Drags a finger", &Move},
    {"lift FINGER", "Lets go", &Lift},
    {"key NAME [down|up|for TIME]", "W, Space, Escape, Return, Up, \"Left Shift\", ...", &Key},
    {"type TEXT", "Types on the keyboard",
     [](Driver& driver, Words& words) {
         Devices::Type(words.Next());
         driver.RunFrames();
     }},
    {"pad plug|unplug | pad BUTTON [down|up|for TIME] | pad AXIS VALUE",
     "a, b, x, y, start, back, leftshoulder, dpup, ...; leftx, lefty, righttrigger, ...", &Pad},
    {"focus off|on", "Sends the game to the background, or brings it back",
     [](Driver& driver, Words& words) {
         Devices::SetFocus(words.Next() == "on");
         driver.RunFrames();
     }},
};

}  // namespace
}  // namespace Lab
