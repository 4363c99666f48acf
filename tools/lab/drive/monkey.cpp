// Random input, to find what breaks and where the game can get stuck.

#include <map>
#include <numeric>
#include <random>
#include <set>

#include "app/first_scene.h"
#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/hub/franchise_hub.h"
#include "competitions/tournament_runner.h"
#include "controls/tutorials/tutorial_match.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/packs/pack_opening.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/navigator.h"
#include "engine/ui/widgets/control.h"
#include "lab/drive/command.h"
#include "lab/drive/object_search.h"
#include "lab/scripted_player/scripted_player.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using Championship::FranchiseHub;
using Championship::FranchiseLeague;
using Championship::HockeyChampionshipBase;
using Championship::TournamentRunner;
using Economy::PackOpening;

using Club::Franchise;
using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialMatch;

namespace Lab {
namespace {

namespace Devices = Engine::VirtualDevices;
using Devices::Contact;
using Engine::SceneObject;
using Engine::Vector2;
using HockeyBase::Match;

/// The game is stuck if, in all this time, it has neither moved on nor shown a new text.
constexpr int kPatienceFrames = 4 * 60 * 60;
// Roll(kMouse + 1) therefore draws the fingers 0, 1 and 2 or the mouse, each equally often.
constexpr int kMouse = 3;  ///< the pointers below it are fingers

// Escape is left to GoBack, which is drawn far less often. PlayProperly releases exactly these
// keys after the scripted player, so a key that the player uses has to be listed here.
constexpr const char* kKeys[] = {"W", "A", "S", "D",     "Up",     "Left",       "J",        "K",
                                 "L", "G", "V", "Space", "Return", "Left Shift", "Backspace"};
// The start button is missing for the same reason as Escape among the keys: GoBack presses it.
constexpr const char* kPadButtons[] = {
    "a", "b", "x", "y", "back", "leftshoulder", "rightshoulder", "dpup"};
constexpr const char* kPadAxes[] = {"leftx", "lefty", "rightx", "righttrigger"};

// Draws one weighted act after another, lets some frames pass and then checks that the game still
// gets somewhere. The acts share the sets of pointers and keys held down, so that a press is
// followed by its release, and the frame count by which patience is measured.
class Monkey {
public:
    // All chance comes from this one generator, so the order in which the acts roll is part of
    // what a seed means: an added or moved roll changes every run after it.
    explicit Monkey(Driver& driver) : _driver(driver), _dice(driver.Options.seed) {}

    // The length is checked only between acts, and many acts wait by themselves, so a run can end
    // some frames late.
    void Run(int frames) {
        while (_frame < frames) {
            (this->*PickAct())();
            // Often no time at all, so that things also happen in the same frame.
            Wait(OneIn(3) ? 0 : Roll(12));
            // Quitting is one of the things that random input achieves; the game is started anew
            // so that the run can use up its frames.
            if (Engine::Application::WantsToQuit()) Relaunch();
            CheckProgress();
        }
        LetGo();
        for (const auto& [place, visits] : _visits) fmt::print("{:>6}  {}\n", visits, place);
    }

private:
    using Act = void (Monkey::*)();

    // A time scale of 0 is taken for a pause. The extra chance of 1 in 12 comes on top of GoBack's
    // small weight below.
    Act PickAct() {
        // Otherwise most of a run would be spent in the pause menu, and most matches quit there.
        if (Engine::Time::Scale() == 0 && OneIn(12)) return &Monkey::GoBack;
        // The weights count relative to their sum, 3623: Relaunch comes up about once in 3623
        // draws, MovePointer about once in three.
        constexpr std::pair<int, Act> kWeightedActs[] = {
            {1200, &Monkey::MovePointer}, {1200, &Monkey::ToggleKey},  {600, &Monkey::WorkPad},
            {300, &Monkey::TapControl},   {60, &Monkey::PlayProperly}, {30, &Monkey::GoBack},
            {20, &Monkey::Resize},        {20, &Monkey::PlugOrUnplug}, {15, &Monkey::LoseFocus},
            {15, &Monkey::Draw},          {80, &Monkey::RunClockDown}, {1, &Monkey::Relaunch},
            {20, &Monkey::ShootAtGoal},   {2, &Monkey::Promote},       {60, &Monkey::HeadForMode},
        };
        int total = 0;
        for (const auto& [weight, act] : kWeightedActs) total += weight;
        const auto* chosen = kWeightedActs;
        // Walks along the weights, taking each off the roll. A roll of 2500 becomes 1300, then
        // 100, which is below 600 and so means WorkPad. As the roll is below the total, the walk
        // ends inside the table.
        for (int roll = Roll(total); roll >= chosen->first; ++chosen) roll -= chosen->first;
        return chosen->second;
    }

    // From 0 to sides - 1; sides must be above zero, being a divisor.
    int Roll(int sides) { return static_cast<int>(_dice() % static_cast<unsigned>(sides)); }
    bool OneIn(int count) { return Roll(count) == 0; }
    // In steps of a thousandth, with both 0 and 1 possible.
    float Fraction() { return static_cast<float>(Roll(1001)) / 1000; }
    // The list must not be empty, as that would roll a die without sides.
    const auto& AnyOf(const auto& list) { return list[Roll(static_cast<int>(std::size(list)))]; }
    /// An index, each as likely as its weight.
    std::size_t Pick(const std::vector<double>& weights) {
        // With weights 1, 0.5 and 0.25 and a fraction of 0.6 the roll is 1.05; taking off 1 leaves
        // 0.05, below 0.5, so index 1 is picked.
        double roll = std::accumulate(weights.begin(), weights.end(), 0.0) * Fraction();
        // The bound on the index matters because the fraction can be exactly 1: the roll then
        // equals the total and would run past the last weight. For no weights the result is 0,
        // which callers must rule out beforehand.
        std::size_t index = 0;
        while (index + 1 < weights.size() && roll >= weights[index]) roll -= weights[index++];
        return index;
    }

    // Acts let time pass through here, not through the driver directly, or the frame count would
    // fall behind the game.
    void Wait(int frames) {
        _driver.RunFrames(frames);
        _frame += frames;
    }

    static void Touch(int pointer, Contact contact, Vector2 point) {
        pointer == kMouse ? Devices::Mouse(contact, point)
                          : Devices::Finger(pointer, contact, point);
    }

    void MovePointer() {
        const int pointer = Roll(kMouse + 1);
        const Vector2 point = Vector2{Fraction(), Fraction()} * Engine::Screen::Size();
        // The set decides what is possible: a pointer that is up can only be pressed, and one that
        // is down moves or lifts with equal chance.
        if (_pointersDown.insert(pointer).second) return Touch(pointer, Contact::Press, point);
        if (OneIn(2)) return Touch(pointer, Contact::Move, point);
        Touch(pointer, Contact::Lift, point);
        _pointersDown.erase(pointer);
    }

    void TapControl() {
        auto controls = Engine::Scenes::FindComponents<Engine::UI::Control>();
        // Mostly it spares these, or few matches would come to an end.
        const bool mayLeave = OneIn(25);
        // A control named "Quit" stays in the draw only one time in 25; what cannot be seen is
        // dropped in any case.
        std::erase_if(controls, [&](const Engine::UI::Control* control) {
            return (!mayLeave && control->Object().Name() == "Quit") ||
                   !IsVisible(control->Object());
        });
        if (controls.empty()) return;
        // Rather what it has tapped least often: chance alone keeps to the screens near the start
        // and seldom finds its way into the modes further off.
        std::vector<double> novelty;
        // An untapped control weighs 1, one tapped once 0.5, one tapped three times 0.25. None
        // falls to zero, so every control can still be chosen.
        for (const Engine::UI::Control* control : controls)
            novelty.push_back(1.0 / (1 + _taps[control->Object().Path()]));
        SceneObject& chosen = controls[Pick(novelty)]->Object();
        // Counted before the tap, because the tap runs frames in which the control may be
        // destroyed.
        ++_taps[chosen.Path()];
        Tap(chosen);
    }

    void Tap(SceneObject& object) {
        // The place is worked out before any frame runs; after the wait below, the object may no
        // longer exist.
        const Vector2 point = ScreenPoint(object);
        if (OneIn(2)) LetGo();
        const int pointer = Roll(kMouse + 1);
        // A pointer still held from an earlier act has to lift before it can press again. It also
        // leaves the set, which stays right because the tap ends with a lift.
        if (_pointersDown.erase(pointer)) Touch(pointer, Contact::Lift, point);
        Touch(pointer, Contact::Press, point);
        // Waits 0 to 2 frames; with 0 the press and the lift fall in the same frame.
        Wait(Roll(3));
        Touch(pointer, Contact::Lift, point);
    }

    // The set remembers which way the key goes next, so a key stays held across other acts until
    // it is drawn again or LetGo runs.
    void ToggleKey() {
        const std::string key = AnyOf(kKeys);
        const bool goesDown = _keysDown.insert(key).second;
        if (!goesDown) _keysDown.erase(key);
        Devices::SetKey(key, goesDown);
    }

    void GoBack() {
        const bool byPad = _driver.Pad && OneIn(2);
        // A frame runs after each change, so that press and release do not fall together.
        for (const bool held : {true, false}) {
            byPad ? _driver.Pad->SetButton("start", held) : Devices::SetKey("Escape", held);
            Wait(1);
        }
    }

    void WorkPad() {
        if (!_driver.Pad) return;
        if (OneIn(2)) {
            const char* axis = AnyOf(kPadAxes);
            // Stretches 0 to 1 into -1 to 1: a fraction of 0.75 gives 0.5.
            return _driver.Pad->SetAxis(axis, 2 * Fraction() - 1);
        }
        const char* button = AnyOf(kPadButtons);
        _driver.Pad->SetButton(button, OneIn(2));
    }

    // The pointer itself tells whether there is a pad; WorkPad and GoBack look at it before they
    // use one.
    void PlugOrUnplug() { _driver.Pad = _driver.Pad ? nullptr : std::make_unique<Devices::Pad>(); }

    void Resize() {
        // Rolled in a statement of its own because the order in which arguments of a call are
        // evaluated is not fixed, and a seed has to give the same size everywhere. Widths run from
        // 480 to 1879, heights from 270 to 1069.
        const int width = 480 + Roll(1400);
        Engine::Screen::SetSize(width, 270 + Roll(800));
    }

    void LoseFocus() {
        Devices::SetFocus(false);
        // The focus is away for at most 29 frames and is back before the next act.
        Wait(Roll(30));
        Devices::SetFocus(true);
    }

    void Draw() {
        _driver.Capture();
        // A capture is counted as one frame here, since it does not go through Wait.
        ++_frame;
    }

    /// Chance alone would score few goals, and never get through the tutorial.
    void PlayProperly() {
        if (!FindMatch()) return;
        LetGo();
        _driver.Pad.reset();
        ScriptedPlayer player(Hands::Device::Keys);
        // Plays for up to 599 frames, and stops early when time stands still, as in a pause.
        for (int left = Roll(600); left > 0 && Engine::Time::Scale() > 0; --left) {
            player.Play();
            Wait(1);
        }
        // The player works the keys without telling this set, so which ones it left down is
        // unknown. Entering them all makes LetGo release each one.
        _keysDown.insert(std::begin(kKeys), std::end(kKeys));
        LetGo();
    }

    /// Heads for the mode that it has played least, as a person trying each in turn would: on the
    /// hub it chooses that mode's tab, then its card; on the screens and popups on the way it takes
    /// the main button, the one that Return would press. In a match it leaves the play to chance.
    void HeadForMode() {
        if (FindMatch()) return;
        if (Place() != "FrontEnd.Hub") {
            for (auto* main : Engine::Scenes::FindComponents<Engine::UI::SubmitButton>()) {
                if (IsInReach(main->Object())) return Tap(main->Object());
            }
            return;
        }
        struct Way {
            const char* kind;  ///< as `MatchKind` names it
            const char* tab;
            const char* card;
        };
        // The kinds must be spelled exactly as MatchKind returns them; otherwise a mode's count
        // would stay at 0 and it would be chosen again and again.
        constexpr Way kWays[] = {
            {"league", "Hub/Tabs/Franchise", "Hub/Pages/Franchise/Play"},
            {"play-offs", "Hub/Tabs/Playoffs", "Hub/Pages/Playoffs/Card"},
            {"online league", "Hub/Tabs/Online", "Hub/Pages/Online/Play"},
            {"winter games", "Hub/Tabs/WinterGames", "Hub/Pages/WinterGames/Card"},
        };
        const Way* least = nullptr;
        int fewest = 0;
        for (const Way& way : kWays) {
            const auto* tab = FirstVisible(way.tab);
            const auto* toggle = tab ? tab->GetComponent<Engine::UI::Control>() : nullptr;
            // A mode whose tab is out of sight or cannot be used now does not take part.
            if (!toggle || !toggle->IsInteractable()) continue;
            const auto found = _visits.find(std::string("Match in the ") + way.kind);
            const int played = found == _visits.end() ? 0 : found->second;
            // Among equals a coin decides at each step, which favours the later ones: of four
            // modes never played, the last is taken half the time and the first one time in eight.
            if (!least || played < fewest || (played == fewest && OneIn(2))) {
                least = &way;
                fewest = played;
            }
        }
        if (!least) return;
        SceneObject* card = FirstVisible(least->card);
        // The card shows only once its tab is open, so one call taps the tab and a later one the
        // card. The tab is still there, as no frame has run since the loop found it.
        Tap(card ? *card : *FirstVisible(least->tab));
    }

    static SceneObject* FirstVisible(const std::string& path) {
        for (SceneObject* object : FindObjects(path)) {
            if (IsVisible(*object)) return object;
        }
        return nullptr;
    }

    /// Brings the ends of periods and matches within a short run's reach.
    void RunClockDown() {
        // An exact comparison, so a tutorial, whose place begins with "Tutorial.", keeps its
        // clock.
        if (Place() != HockeyBase::kInPlayState) return;
        float& remaining = FindMatch()->StateManager->timeKeeping->remainingTime;
        // Only ever shortens the period: with a fraction of 0.4, 300 seconds become 2, while 1.5
        // stay 1.5.
        remaining = std::min(remaining, 5 * Fraction());
    }

    void ShootAtGoal() {
        if (Place() != HockeyBase::kInPlayState) return;
        // One sign for both place and velocity, so that the puck flies away from the middle
        // towards the end it was put at.
        const float end = OneIn(2) ? 1.0f : -1.0f;
        Match& match = *FindMatch();
        match.PuckGoesLoose();
        match.GetPuck()->ResetPuck({0, 0.8f, 26.9f * end});
        match.GetPuck()->SetVelocity({0, 0, 30 * end});
    }

    /// The online league opens with the club's first promotion, eight league matches away: more
    /// than chance plays in a run.
    void Promote() {
        auto* hub = Engine::Scenes::FindComponent<FranchiseHub>();
        FranchiseTeamManager* club = FranchiseTeamManager::Instance();
        if (!hub || !club) return;
        Franchise& franchise = club->GetFranchise();
        // Goes on to save and refresh only if the event was really added.
        if (!franchise.Tutorials().AddEvent(TutorialEvents::kOnlineUnlocked)) return;
        franchise.Save();
        hub->Refresh();
    }

    void Relaunch() {
        // Keys and pointers are released while the old game still runs, so that the sets and the
        // devices agree when the new one starts.
        LetGo();
        _driver.Restart();
        Engine::Scenes::LoadNow(App::kFirstScene);
    }

    void LetGo() {
        // The exchange empties the set and walks over its old contents in one go.
        for (const int pointer : std::exchange(_pointersDown, {}))
            Touch(pointer, Contact::Lift, {});
        for (const std::string& key : std::exchange(_keysDown, {})) Devices::SetKey(key, false);
    }

    // A match that has no state manager yet counts as none, so callers may use the manager without
    // a check.
    static Match* FindMatch() {
        Match* match = Engine::Scenes::FindComponent<Match>();
        return match && match->StateManager ? match : nullptr;
    }

    // The name serves as the key for counting visits and as the measure of progress. A popup
    // becomes part of it, so "FrontEnd.Hub" means the hub with nothing over it, which HeadForMode
    // relies on.
    static std::string Place() {
        const Match* match = FindMatch();
        const std::string state = match ? match->StateManager->StateMachine.CurrentPath() : "";
        if (state.empty()) {
            // In the menus, the screen and the popup over it.
            std::string place = Engine::Scenes::Active().Name();
            if (const auto* menus = Engine::Scenes::FindComponent<MenuNavigation>()) {
                if (!menus->GetCurrentMenuName().empty())
                    place += "." + menus->GetCurrentMenuName();
                if (!menus->GetCurrentPopupName().empty())
                    place += " + " + menus->GetCurrentPopupName();
            }
            if (const auto* opening = Engine::Scenes::FindComponent<PackOpening>();
                opening && opening->Object().IsActiveInHierarchy())
                place += " + PackOpening";
            return place;
        }
        return Engine::Scenes::FindComponent<TutorialMatch>() ? "Tutorial." + state : state;
    }

    /// The competition that a match belongs to, for the record.
    static std::string MatchKind() {
        // The tutorial is asked about first, whatever competition is active. The league is known
        // by its type, the others by being the very object that the runner holds.
        if (Engine::Scenes::FindComponent<TutorialMatch>()) return "tutorial";
        const auto* active = Championship::ChampionshipManager::Active<HockeyChampionshipBase>();
        const TournamentRunner* runner = TournamentRunner::Instance();
        if (!active || !runner) return "friendly";
        if (dynamic_cast<const FranchiseLeague*>(active)) return "league";
        if (active == runner->GetOnline().get()) return "online league";
        if (active == runner->GetPlayOffs().get()) return "play-offs";
        if (active == runner->GetWinterGames().get()) return "winter games";
        return "friendly";
    }

    void CheckProgress() {
        // Compares pointers, so a match is counted once, when it appears; its end only resets the
        // pointer to null.
        if (const Match* match = FindMatch(); match != _match) {
            if ((_match = match)) ++_visits["Match in the " + MatchKind()];
        }
        if (const std::string place = Place(); place != _place) {
            ++_visits[_place = place];
            _textsSeen.clear();
            _lastProgress = _frame;
        }
        for (const ShownText& shown : ShownTexts()) {
            // A text counts once per place, so a screen that merely alternates between the same
            // texts does not pass for progress.
            if (_textsSeen.insert(shown.text).second) _lastProgress = _frame;
        }
        // The limit is 14400 frames, four minutes at 60 frames a second.
        if (_frame - _lastProgress > kPatienceFrames)
            throw std::runtime_error(fmt::format("{} cannot be left (frame {})", _place, _frame));
    }

    Driver& _driver;
    std::mt19937_64 _dice;  ///< its own, so that the game's random source is left alone
    int _frame = 0, _lastProgress = 0;
    std::set<int> _pointersDown;
    std::set<std::string> _keysDown, _textsSeen;
    std::string _place;
    // Only compared, never dereferenced, as the match may be long gone.
    const Match* _match = nullptr;
    std::map<std::string, int> _visits;
    std::map<std::string, int> _taps;  ///< by the path of the control
};

// Each use makes a new Monkey, so counts and dice start afresh with every command.
const DriveCommand kMonkey(
    "monkey TIME",
    "Taps, types, pauses, quits, resizes and plugs at random, by the seed; fails where it is stuck",
    [](Driver& driver, Words& words) { Monkey(driver).Run(words.Frames()); });

}  // namespace
}  // namespace Lab
