// `hockey-lab bench`: the game's speed and size, over a seeded match in the largest arena. Each
// stage is a process of its own, so that the launch and the peak of memory are a real game's.

#include <fmt/ranges.h>
#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "app/first_scene.h"
#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "club/screens/drag_drop.h"
#include "club/screens/team_management.h"
#include "club/search/player_search.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/framework/fixture.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/tournament_runner.h"
#include "economy/packs/pack_opening.h"
#include "economy/store/store_button.h"
#include "engine/content/reading/node.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/modifier.h"
#include "engine/ui/widgets/toggle.h"
#include "lab/bench/allocation_count.h"
#include "lab/drive/driver.h"
#include "lab/match_setup.h"
#include "lab/scripted_player/scripted_player.h"
#include "lab/verb.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::MenuNavigation;

using Championship::FranchiseLeague;
using Championship::TournamentRunner;
using Club::HockeyTeamData;
using Economy::Pack;
using Economy::PackOpening;
using Economy::StoreButton;
using Online::Metrics;

using Club::Card;
using Club::DragDropPlayerContainer;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCardView;
using Club::PlayerSearch;
using Club::TeamManagement;
using WexmoorGameControls::TutorialEvents;

namespace Lab {
namespace {

namespace Graphics = Engine::Graphics;
namespace Scenes = Engine::Scenes;
using Engine::Application;

constexpr const char* kLargestArena = "stadium_06";
constexpr int kLow = 0, kVeryHigh = 3;
constexpr int kMostWaitingFrames = 60 * 60;
constexpr int kTimedFrames = 3600, kDrawnFrames = 600;

double SecondsOn(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The same in every process.
double WallSeconds() {
    return SecondsOn(CLOCK_MONOTONIC);
}

/// The shipped game with its window and sound, on a display that nobody sees.
class Game {
public:
    Game(const std::filesystem::path& dataFolder, std::uint64_t seed, int quality)
        : _window({.size = {960, 540}}),
          _application({.dataFolder = dataFolder,
                        .contentFolders = Engine::ShippedContentFolders(),
                        .seed = seed,
                        .keepsParsedContent = false}),
          _sound(Engine::AudioOutput::Kind::Speakers) {
        Engine::Log::OpenFile(dataFolder / "hockey.log");
        Engine::Log::OnMessage().Add(this, [this](Engine::Log::Level level, std::string_view text) {
            if (level == Engine::Log::Level::Error) _error = text;
        });
        ForceQuality(quality);
        _window.PumpEvents();
        Scenes::LoadNow(App::kFirstScene);
    }
    ~Game() { Engine::Log::OnMessage().Remove(this); }

    void RunFrame(bool isDrawn = true) {
        _window.PumpEvents(isDrawn);
        _application.RunFrame();
        if (!_error.empty()) throw std::runtime_error("the game logged: " + _error);
    }

    /// As a real display does, this waits for the picture.
    void ShowFrame() {
        RunFrame();
        _window.Present();
        Graphics::WaitUntilDrawn();
    }

    /// At the frame rate that the game asks for, or faster where it may run ahead, as the game's
    /// own loop does; but each frame is a fixed step, as in a run without a window.
    void ShowUntil(const std::function<bool()>& condition) {
        Engine::FramePacer pacer;
        for (int frame = 0; !condition(); ++frame) {
            if (frame > kMostWaitingFrames) throw std::runtime_error("the game did not get there");
            if (pacer.WaitForFrame(Application::TargetFrameRate(), Application::MayRunAhead())
                    .isShown)
                ShowFrame();
            else
                RunFrame(false);
        }
    }

    void ShowHub() {
        ShowUntil([] {
            return Scenes::FindObject("Hub") && !Scenes::FindObject("LoadingScreen") &&
                   !Scenes::FindObject("Splash");
        });
    }

    void LoadMatch() {
        const auto league = ActiveLeague();
        const Championship::Fixture& fixture = *league->GetUserFixture();
        const int opponent =
            fixture.IsMatchFirstTeamYours() ? fixture.AwayTeamId() : fixture.HomeTeamId();
        std::dynamic_pointer_cast<HockeyTeamData>(league->GetTeamData(opponent))->StadiumSceneName =
            kLargestArena;
        TournamentRunner::Instance()->GoIntoGame();
        ShowUntil([this] {
            if (!_match) _match = Scenes::FindComponent<HockeyBase::Match>();
            return State() == HockeyBase::kIntroState && !Scenes::FindObject("LoadingScreen");
        });
        if (Scenes::Active().Name() != kLargestArena) throw std::runtime_error("the wrong arena");
    }

    /// Plays on as a user would, and has `measure` run that many of the frames that are in play.
    /// Ends the match as a user who quits it, and waits until the hub can be used again.
    void ReturnToHub() {
        _match->Generator->EndMatch(HockeyBase::Match::MatchEndReason::Quit, false);
        _match = nullptr;
        ShowUntil([] {
            const Engine::SceneObject* hub = Scenes::FindObject("Hub");
            return hub && hub->IsActiveInHierarchy() && !Scenes::FindObject("LoadingScreen");
        });
    }

    /// The franchise league, started and made the active competition.
    static std::shared_ptr<FranchiseLeague> ActiveLeague() {
        TournamentRunner& runner = *TournamentRunner::Instance();
        if (!runner.GetLeague() || !runner.GetLeague()->HasChampionshipStarted())
            runner.OnStartLeagueClicked();
        Championship::ChampionshipManager::Instance()->ActiveChampionship = runner.GetLeague();
        return runner.GetLeague();
    }

    void Play(int frames, const std::function<void()>& measure) {
        ScriptedPlayer user(Hands::Device::Keys);
        for (int waited = 0; frames > 0; user.Play()) {
            if (State() == HockeyBase::kInPlayState) {
                measure();
                --frames;
                waited = 0;
                continue;
            }
            if (!_match || ++waited > kMostWaitingFrames) throw std::runtime_error("play is over");
            SkipIfWaiting(*_match);
            ShowFrame();
        }
    }

private:
    std::string State() const {
        return _match && _match->StateManager ? _match->StateManager->StateMachine.CurrentPath()
                                              : "";
    }

    Engine::Window _window;
    Application _application;
    Engine::AudioOutput _sound;
    Engine::Ref<HockeyBase::Match> _match;
    std::string _error;
};

/// Leaves the saves of a user who is past the tutorial and the menus' onboarding, and whose next
/// league match is an away one.
void MakeProfile(Game& game) {
    game.ShowUntil([] {
        return FranchiseTeamManager::Instance() != nullptr &&
               TournamentRunner::Instance() != nullptr;
    });
    Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
    MarkTutorialPlayed(club);
    club.Tutorials().AddEvent(TutorialEvents::kPlayPressed);
    club.Save();
    const auto league = Game::ActiveLeague();
    while (league->GetUserFixture()->IsMatchFirstTeamYours())
        TournamentRunner::Instance()->OnLoseClicked();
}

/// The game thread's time of a frame on the hub, which is open between all matches.
void MeasureHub(Game& game) {
    constexpr int kHubFrames = 600;
    game.ShowHub();
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kHubFrames; ++frame) {
        const double start = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
        game.RunFrame();
        milliseconds.push_back(1000 * (SecondsOn(CLOCK_THREAD_CPUTIME_ID) - start));
    }
    fmt::print("hub_frame_ms: {:.3f}\n",
               std::reduce(milliseconds.begin(), milliseconds.end()) / kHubFrames);
}

void MeasureFrames(Game& game) {
    Graphics::SetRehearsing(true);
    MeasureHub(game);
    game.LoadMatch();

    std::vector<double> milliseconds;
    std::uint64_t allocations = 0;
    Engine::DrawCounts most;
    game.Play(kTimedFrames, [&] {
        // The thread's own time, which other programs on the machine hardly change.
        const double start = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
        const std::uint64_t before = AllocationCount();
        game.RunFrame();
        allocations += AllocationCount() - before;
        milliseconds.push_back(1000 * (SecondsOn(CLOCK_THREAD_CPUTIME_ID) - start));
        most.drawCalls = std::max(most.drawCalls, Graphics::LastCounts().drawCalls);
        most.triangles = std::max(most.triangles, Graphics::LastCounts().triangles);
    });
    std::ranges::sort(milliseconds);
    fmt::print("frame_ms: {:.3f}\n",
               std::reduce(milliseconds.begin(), milliseconds.end()) / kTimedFrames);
    fmt::print("frame_ms_p99: {:.3f}\n", milliseconds[kTimedFrames * 99 / 100]);
    fmt::print("allocations_per_frame: {:.2f}\n", static_cast<double>(allocations) / kTimedFrames);
    fmt::print("draw_calls: {}\ntriangles: {}\n", most.drawCalls, most.triangles);
}

/// Every screen and popup of the menus in turn, drawn for half a second each, and a pack opening:
/// the most that the menus hold at once.
void VisitEveryScreen(Game& game) {
    auto& navigation = *Scenes::FindComponent<MenuNavigation>();
    Engine::SceneObject& menus = *Scenes::FindObject("Menus");
    const auto show = [&game] {
        for (int frame = 0; frame < 30; ++frame) game.ShowFrame();
    };
    for (Engine::SceneObject* screen : menus.Children()) {
        const bool isMenu = screen->GetComponent<Engine::UI::CanvasGroup>() &&
                            !screen->GetComponent<Engine::UI::Entrance>();
        if (screen->Name() == "Hub" || screen->IsActiveSelf()) continue;
        if (isMenu) {
            navigation.NavigateForwardNoFade(screen, false);
            show();
            navigation.NavigateBack();
        } else if (screen->GetComponent<Engine::UI::Entrance>()) {
            navigation.PopupShow(screen);
            show();
            navigation.PopupHideAll();
        }
        show();
    }
    PackOpening& opening = *Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
    opening.OpenPack(Pack::PackType::Gold, 0, Metrics::PackSource::Other);
    show();
    opening.TearCardPack();
    game.ShowUntil([&] { return opening.CurrentState() == PackOpening::State::Finished; });
}

void MeasureDrawing(Game& game, double processStart) {
    game.ShowHub();
    const double atTitle = WallSeconds();
    game.LoadMatch();
    const double atIntro = WallSeconds();

    double drawingSeconds = 0;
    game.Play(kDrawnFrames, [&] {
        const double start = WallSeconds();
        game.ShowFrame();
        drawingSeconds += WallSeconds() - start;
    });
    fmt::print("software_fps: {:.1f}\n", kDrawnFrames / drawingSeconds);
    fmt::print("launch_seconds: {:.2f}\n", atTitle - processStart);
    fmt::print("match_load_seconds: {:.2f}\n", atIntro - atTitle);

    const double atEnd = WallSeconds();
    game.ReturnToHub();
    fmt::print("hub_load_seconds: {:.2f}\n", WallSeconds() - atEnd);

    VisitEveryScreen(game);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak_mb: {}\n", usage.ru_maxrss / 1024);
}

/// Fills the collection to the most it holds, and a few over, as a user who opened many packs.
void SignPlayers(Franchise& club, int collection) {
    const FranchiseTeamManager& manager = *FranchiseTeamManager::Instance();
    const PlayerSearch search(*manager.SearchData);
    using enum HockeyBase::PlayerPosition;
    const HockeyBase::PlayerPosition positions[] = {Center,     LeftWing,    RightWing,
                                                    LeftDefend, RightDefend, Goalie};
    for (int i = 0; std::ssize(club.Cards()) < collection; ++i) {
        const auto card = search.GetRandomResultForPosition(positions[i % 6])
                              ->CreateCard(Card::Rarity::Bronze, 2, manager.TeamSource.get());
        card->ShirtNumber =
            FranchiseTeamManager::Instance()->GetDeck().AssignShirtNumber(card->ShirtNumber);
        club.Cards().push_back(card);
    }
    club.Save();
}

/// From the tap that opens the team screen until every card on it has its portrait; then the
/// frames while a card of the collection is dragged, and the process's peak of memory.
void MeasureTeamScreen(Game& game) {
    constexpr int kCollection = Franchise::kMaximumCollectionPlayers + 3, kDragFrames = 600;
    game.ShowHub();
    SignPlayers(FranchiseTeamManager::Instance()->GetFranchise(), kCollection);
    Engine::SceneObject& screenObject = *Scenes::FindObject("Menus")->Find("TeamScreen");
    TeamManagement& screen = *screenObject.GetComponent<TeamManagement>();
    auto* navigation = Scenes::FindComponent<MenuNavigation>();

    const double start = WallSeconds();
    screen.PreCacheThumbnails();
    navigation->NavigateForwardNoFade(&screenObject, false);
    game.ShowUntil([&] {
        if (!screenObject.IsActiveInHierarchy()) return false;
        for (PlayerCardView* view : screenObject.GetComponentsInChildren<PlayerCardView>()) {
            if (view->AwaitsPortrait()) return false;
        }
        return true;
    });
    fmt::print("team_screen_open_seconds: {:.3f}\n", WallSeconds() - start);

    // Over the collection: the panel is open at the chosen player's place in the lines.
    navigation->PopupHideAll();
    screen.LinePlayerToggles[0]->SetIsOn(true);
    screen.CollectionTabToggle->SetIsOn(true);
    game.ShowUntil([&] { return screen.IsExtensionOpen(); });
    // Shown, as every frame that the game draws is: a software driver holds what a picture was
    // drawn with until a picture is shown, and thirty unshown ones would hold some 50 MB.
    for (int i = 0; i < 30; ++i) game.ShowFrame();
    DragDropPlayerContainer& dragged = *screen.CollectionEntries().front();
    Engine::UI::PointerEvent pointer;
    pointer.Dragged = &dragged.Object();
    dragged.OnPointerPress(pointer);
    pointer.IsDragging = true;
    dragged.SetWasPickedUp(false);
    dragged.ShowDragObject();
    dragged.OnBeginDrag(pointer);
    // As for the match's frames: drawn, culled and counted, but not handed to the driver.
    Graphics::SetRehearsing(true);
    double seconds = 0;
    for (int frame = 0; frame < kDragFrames; ++frame) {
        // Round and round over the lines and the collection.
        const float angle = static_cast<float>(frame) * 0.05f;
        pointer.Delta = {std::cos(angle) * 12.0f, std::sin(angle) * 12.0f};
        const double before = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
        dragged.OnDrag(pointer);
        game.RunFrame();
        seconds += SecondsOn(CLOCK_THREAD_CPUTIME_ID) - before;
    }
    dragged.OnEndDrag(pointer);
    fmt::print("team_screen_frame_ms: {:.3f}\n", 1000 * seconds / kDragFrames);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("team_screen_peak_mb: {}\n", usage.ru_maxrss / 1024);
}

/// From the store button's tap until the store can be used; then the frames of a pack opening while
/// its cards fly and turn.
void MeasureStore(Game& game) {
    game.ShowHub();
    auto* navigation = Scenes::FindComponent<MenuNavigation>();
    Engine::SceneObject& storeObject = *Scenes::FindObject("Menus")->Find("Store");
    auto* fade = storeObject.GetComponent<Engine::UI::CanvasGroup>();
    const double start = WallSeconds();
    Scenes::FindComponent<StoreButton>()->OnPressed();
    game.ShowUntil([&] {
        return navigation->GetCurrentMenu() == &storeObject && (!fade || fade->Alpha >= 1);
    });
    fmt::print("store_open_seconds: {:.3f}\n", WallSeconds() - start);

    PackOpening& opening = *Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
    opening.OpenPack(Pack::PackType::Gold, 0, Metrics::PackSource::Other);
    for (int i = 0; i < 30; ++i) game.RunFrame();
    opening.TearCardPack();
    game.ShowUntil([&] { return opening.CurrentState() == PackOpening::State::SpreadingCards; });
    Graphics::SetRehearsing(true);
    double seconds = 0;
    int frames = 0;
    for (; opening.CurrentState() != PackOpening::State::Finished && frames < kMostWaitingFrames;
         ++frames) {
        const double before = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
        game.RunFrame();
        seconds += SecondsOn(CLOCK_THREAD_CPUTIME_ID) - before;
    }
    fmt::print("pack_opening_frame_ms: {:.3f}\n", 1000 * seconds / std::max(frames, 1));
}

/// What the stage printed.
std::string RunStage(const char* stage, const std::filesystem::path& dataFolder,
                     std::uint64_t seed) {
    const std::string command =
        fmt::format("exec '{}' bench --stage {} --data-dir '{}' --seed {} --started {}",
                    (Engine::ProgramFolder() / "hockey-lab").string(), stage, dataFolder.string(),
                    seed, WallSeconds());
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int letter; pipe && (letter = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(letter);
    if (!pipe || pclose(pipe) != 0)
        throw std::runtime_error(fmt::format("the stage '{}' failed", stage));
    return output;
}

void RunAllStages(std::uint64_t seed) {
    std::string figures;
    for (const char* stage : {"frames", "drawing", "team", "store"}) {
        const Engine::ScratchFolder saves;
        RunStage("profile", saves.Path(), seed);
        figures += RunStage(stage, saves.Path(), seed);
    }
    std::vector<std::string> members;
    const Engine::Node parsed = Engine::Node::ParseText(figures);
    for (const Engine::Node& figure : parsed.Entries())
        members.push_back(fmt::format("  \"{}\": {}", figure.Key(), figure.Text()));
    fmt::print("{{\n{}\n}}\n", fmt::join(members, ",\n"));
}

int Bench(int count, char** arguments) {
    std::string stage, dataFolder, started = std::to_string(WallSeconds());
    std::optional<std::uint64_t> seed;
    Engine::CommandLine commandLine("hockey-lab bench",
                                    "Measures the game; see docs/performance.md.");
    commandLine.Option("--seed", seed, "Starts the random source");
    commandLine.Option("--stage", stage,
                       "Only this stage, for a profiler: profile, frames, drawing, team or store");
    commandLine.Option("--data-dir", dataFolder,
                       "The stage's saves, which the stage 'profile' makes");
    commandLine.Option("--started", started, "When the stage's process was started");
    if (const auto exitCode = commandLine.Parse(count, arguments)) return *exitCode;
    if (stage.empty()) {
        RunAllStages(seed.value_or(1));
        return 0;
    }

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Game game(dataFolder, seed.value_or(1), stage == "frames" ? kVeryHigh : kLow);
    if (stage == "profile") {
        MakeProfile(game);
    } else if (stage == "frames") {
        MeasureFrames(game);
    } else if (stage == "drawing") {
        MeasureDrawing(game, std::stod(started));
    } else if (stage == "team") {
        MeasureTeamScreen(game);
    } else if (stage == "store") {
        MeasureStore(game);
    } else {
        throw std::runtime_error("there is no stage '" + stage + "'");
    }
    return 0;
}

const Verb kVerb("bench", "Measures frame time, allocations, loading and memory", &Bench);

}  // namespace
}  // namespace Lab
