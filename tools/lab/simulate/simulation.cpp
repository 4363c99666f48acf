/*
 * Plays one match, frame by frame, in an engine application made for it, and fills in its record.
 * Simulation::Play sets up a Run and the application; Run::Play then generates the match, attaches
 * the scorer and the trace, and leaves the frames to PlayToEnd. Faults of every kind meet in the
 * engine's log: Run listens there and counts the errors, and its loops read that count to know
 * when to give up. ReadContent takes the same path but stops once the match is built.
 */
#include "lab/simulate/simulation.h"

#include <ctime>

#include "engine/animation/animator.h"
#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_of.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "lab/scripted_player/novice_player.h"
#include "lab/scripted_player/scripted_player.h"
#include "lab/simulate/camera_meter.h"
#include "lab/simulate/scorer.h"
#include "lab/simulate/trace.h"
#include "lab/simulate/watchdog.h"
#include "match/match_generator.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "presentation/hud/match_hud.h"
#include "presentation/match_presenter.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserSettings;
using Shell::UserSettingsAccessor;
using Shell::UserStatsAccessor;

namespace Lab {
namespace {

using namespace HockeyBase;

constexpr int kMostGenerationFrames = 1000;
/// A fault in an update comes back every frame.
constexpr int kMostErrors = 5;

class Run : public Engine::Tracked {
public:
    Run(const Simulation& simulation, MatchRecord& record)
        : _simulation(simulation), _record(record) {
        // This is where the record's errors are counted during a run, so a caught exception has to
        // be logged to count. Messages below the error level are neither counted nor told.
        Engine::Log::OnMessage().Add(this,
                                     [this](Engine::Log::Level level, std::string_view message) {
                                         if (level != Engine::Log::Level::Error) return;
                                         ++_record.errors;
                                         Tell(message);
                                     });
    }

    /// Generates the match, and plays it unless told only to build it.
    void Play(bool toEnd = true) {
        MatchGenerator& generator = _simulation.setup.MakeGenerator();
        // Nobody is watching or listening. A user has his controls, and the display for his part
        // of a shootout save.
        generator.OtherObserverTemplates.resize(_simulation.user.empty() ? 0 : 2);
        if (!_simulation.user.empty()) SeatUser();
        generator.AudioTemplate = nullptr;
        generator.GenerateMatch(false, false);
        // The match appears only after some frames have run, and these count in the record's
        // frames too. One logged error is enough to give up here, while play goes on until there
        // are kMostErrors.
        while (!generator.GeneratedMatch) {
            RunFrame();
            if (_record.errors > 0 || _record.frames > kMostGenerationFrames)
                throw std::runtime_error("the match could not be generated");
        }
        _match = generator.GeneratedMatch;
        // It would cost a sixth of the time, and nothing but the shootout's save needs it.
        if (auto* display = _match->FindObserver<MatchHUD>()) {
            _display = &display->Object();
            _display->SetActive(false);
        }
        if (!toEnd) return;

        if (!_simulation.camera.empty()) {
            const auto camera = Engine::ParseEnum<Shell::CameraFollowType>(_simulation.camera);
            if (!camera) throw std::runtime_error("there is no camera " + _simulation.camera);
            PresenterOf(*_match).SetFollowCamera(*camera);
        }
        Scorer scorer(*_match, _record);
        Trace trace(*_match);
        // The match goes with its whole object as it ends: its record is read while it is there.
        bool scored = false;
        // The handler holds references to locals of this method, so it has to be removed before
        // they go.
        generator.OnMatchEnded.Add(this,
                                   [this, &scorer, &scored](Match*, Match::MatchEndReason reason) {
                                       _record.endReason = reason;
                                       scorer.Finish();
                                       scored = true;
                                   });
        // Caught here and not only in Simulation::Play, so that a match stopped by the watchdog
        // still gets its record finished and its trace written.
        try {
            PlayToEnd(scorer, trace);
        } catch (const std::runtime_error& fault) {
            Engine::Log::Error(fault.what());
        }
        generator.OnMatchEnded.Remove(this);
        // Play stopped by a fault or by too many errors leaves the match standing, with no end
        // event to have finished the record. If the match is gone, the scorer has nothing left to
        // read.
        if (!scored && _match) scorer.Finish();
        if (!_simulation.traceFile.empty()) Engine::WriteFile(_simulation.traceFile, trace.ToSvg());
    }

private:
    /// He is past the tutorial, whose first periods have no autopilot.
    void SeatUser() const {
        const auto level = Engine::ParseEnum<UserSettings::AssistsLevelType>(_simulation.assists);
        if (!level) throw std::runtime_error("there is no assist level " + _simulation.assists);
        UserSettingsAccessor::Instance().SnapshotCurrentKeyValuePairControlsData();
        UserSettingsAccessor::Instance().SetAssistsLevel(*level);
        UserStatsAccessor::MatchStarted();
    }

    // Each round first checks and samples what the last frame left, then gives the user's input,
    // and only then runs the next frame. Input given after RunFrame would come a frame late.
    void PlayToEnd(Scorer& scorer, Trace& trace) {
        ScriptedPlayer user(Hands::Device::Keys, _record.seed);
        NovicePlayer novice(Hands::Device::Keys, _record.seed);
        std::optional<NovicePlayer> idleTaker;
        Watchdog watchdog(*_match);
        CameraMeter camera(*_match, _record.attackTurn);
        // The reference empties when the match goes with its object, which is the normal way out.
        while (_match && _record.errors < kMostErrors) {
            const std::string state = State();
            watchdog.Check(state);
            scorer.Sample();
            camera.Sample(state);
            if (!_simulation.traceFile.empty()) trace.Sample();
            // The exchange stores the new state as it compares it with the old one, so each change
            // is told once. _narrated starts empty, so the first state is told as well.
            if (_simulation.narrate && std::exchange(_narrated, state) != state) Tell("entered");
            if (_simulation.user == "scripted") user.Play();
            if (_simulation.user == "novice") novice.Play();
            TakeIdleUsersShootoutTurn(idleTaker);
            if (_simulation.toShootout) RunOutPeriod();
            if (_display && _match->StateManager->timeKeeping->IsShootout())
                _display->SetActive(true);
            SkipIfWaiting(*_match);
            RunFrame();
        }
    }

    /// No assist takes a shootout turn, which waits for the user: the idle user takes his as the
    /// novice would, and lets go of the keys after it.
    void TakeIdleUsersShootoutTurn(std::optional<NovicePlayer>& taker) const {
        const Team* human = _match->HumanTeam();
        const bool isHisTurn = _simulation.user == "idle" && human &&
                               _match->ShootingTeam.Get() == human &&
                               _match->StateManager->timeKeeping->IsShootout();
        // The taker lives through the frames of one turn. Resetting it between turns means that
        // the next turn gets a new one, built with the same seed.
        if (!isHisTurn) return taker.reset();
        if (!taker) taker.emplace(Hands::Device::Keys, _record.seed);
        taker->Play();
    }

    void RunOutPeriod() const {
        TimeKeeping& clock = *_match->StateManager->timeKeeping;
        // Waits until the clock is running, so a period still gets under way before its time is
        // taken. The shootout is left alone, since it is what the run is after.
        if (clock.inPlay && !clock.IsShootout()) clock.remainingTime = 0;
    }

    void RunFrame() {
        // The step is fixed by the options and not by the time that a frame takes to compute: at
        // 60 frames a second it is 1/60 s, about 16.7 ms, however busy the machine is.
        Engine::Application::Current().RunFrame(1.0f /
                                                static_cast<float>(_simulation.framesPerSecond));
        ++_record.frames;
        _record.gameSeconds = Engine::Time::Now();
    }

    // Errors can be logged before the match is generated and after it has gone, and Tell asks for
    // the state each time, so a missing match needs an answer too.
    std::string State() const {
        return _match ? _match->StateManager->StateMachine.CurrentPath() : "no match";
    }

    void Tell(std::string_view message) const {
        fmt::print(stderr, "seed {}, {:.2f} s, {}: {}\n", _record.seed, Engine::Time::Now(),
                   State(), message);
    }

    const Simulation& _simulation;
    MatchRecord& _record;
    Engine::Ref<Match> _match;
    Engine::Ref<Engine::SceneObject> _display;
    std::string _narrated;
};

}  // namespace

MatchRecord Simulation::Play(std::uint64_t seed) const {
    MatchRecord record{.seed = seed};
    const std::clock_t start = std::clock();
    {
        // The order matters: Run comes first, so that it hears errors logged while the application
        // starts, and it goes last, after the application has been taken down. The folder likewise
        // outlives the application that was given its path.
        Run run(*this, record);
        const Engine::ScratchFolder data;
        const Engine::Application application({data.Path(), Engine::ShippedContentFolders(), seed});
        Engine::Animator::SetPosesAllBones(false);
        try {
            run.Play();
        } catch (const std::exception& fault) {
            // Logging counts the fault through Run's handler. If one logged error ends the
            // generation, the record therefore shows 2: that error and the exception it led to.
            Engine::Log::Error(fault.what());
        }
    }
    // Processor time, not time on the wall, so waiting for other jobs does not add to it. The
    // block above has closed, so taking down the application is included.
    record.cpuSeconds = static_cast<float>(std::clock() - start) / CLOCKS_PER_SEC;
    return record;
}

// The record is only there because Run needs one, and is thrown away. The application is gone
// again on return, so each forked worker can make its own. An exception is not caught here and
// reaches the caller before any worker starts.
void Simulation::ReadContent() const {
    MatchRecord record;
    Run run(*this, record);
    const Engine::ScratchFolder data;
    const Engine::Application application({data.Path(), Engine::ShippedContentFolders(), 0});
    Engine::Animator::SetPosesAllBones(false);
    run.Play(false);
}

}  // namespace Lab
