#include "lab/drive/driver.h"

#include <algorithm>
#include <array>

#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/quality_settings.h"
#include "engine/text/strings.h"
#include "lab/drive/command.h"

namespace Lab {
namespace {

constexpr std::array<std::string_view, 4> kQualityNames{"Low", "Medium", "High", "VeryHigh"};
constexpr int kFirstSmoothedLevel = 2;
constexpr int kSamples = 4;

}  // namespace

int ParseQuality(const std::string& name) {
    const auto found = std::ranges::find(kQualityNames, name);
    if (found == kQualityNames.end()) {
        throw std::runtime_error("the quality is Low, Medium, High or VeryHigh, not '" + name +
                                 "'");
    }
    return static_cast<int>(found - kQualityNames.begin());
}

void ForceQuality(int level) {
    Engine::QualitySettings& quality = Engine::Quality();
    quality.ForcedLevel = level;
    quality.SetLevel(level);
    quality.AntiAliasing = level >= kFirstSmoothedLevel ? kSamples : 0;
    quality.Anisotropic =
        level > 0 ? Engine::AnisotropicFiltering::Enabled : Engine::AnisotropicFiltering::Off;
}

Driver::Driver(DriveOptions options) : Options(std::move(options)), _window({.isOffScreen = true}) {
    Restart();
}

Driver::~Driver() {
    Pad.reset();
    _application.reset();
    Engine::Log::OnMessage().Remove(this);
}

void Driver::Restart() {
    OnFrame.Clear();
    // A pad left plugged in is there again when the game starts anew, as on a real machine.
    const bool padPlugged = Pad != nullptr;
    Pad.reset();
    _application.reset();

    Engine::ApplicationOptions options{Options.dataFolder, Engine::ShippedContentFolders(),
                                       Options.seed};
    std::ranges::copy(Options.extraContent, std::back_inserter(options.contentFolders));
    _application.emplace(std::move(options));
    Engine::Log::OpenFile(Options.dataFolder / "hockey.log");
    Engine::Log::OnMessage().Remove(this);
    Engine::Log::OnMessage().Add(this, [this](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error) NoteError(message);
    });

    Engine::Screen::SetSize(Options.size.x, Options.size.y);
    if (Options.quality) ForceQuality(*Options.quality);
    if (padPlugged) Pad = std::make_unique<Engine::VirtualDevices::Pad>();
    RunSetUps(*this);
}

void Driver::NoteError(std::string_view message) {
    const auto allows = [&](const std::string& part) { return Engine::Contains(message, part); };
    if (!_error && std::ranges::none_of(_allowedErrors, allows)) _error = message;
}

void Driver::ThrowLoggedError() {
    if (_error) throw std::runtime_error("the game logged: " + *std::exchange(_error, {}));
}

void Driver::RunScript(const std::filesystem::path& script) {
    const std::filesystem::path outer = std::exchange(_script, script);
    int number = 0;
    for (const std::string& line : Engine::Split(Engine::ReadTextFile(script), '\n')) {
        ++number;
        try {
            Words words(line);
            if (!words.IsAtEnd()) RunCommand(*this, words);
            ThrowLoggedError();
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}:{}: {}\n{}", script.string(), number,
                                                 Engine::Trim(line), failure.what()));
        }
    }
    _script = outer;
}

void Driver::RunFrames(int count) {
    // Mixing costs time, so the device is open only while a recording is made.
    if (Recording && !_sound) _sound.emplace(Engine::AudioOutput::Kind::Recording);
    if (!Recording) _sound.reset();

    for (int frame = 0; frame < count; ++frame) {
        OnFrame();
        _window.PumpEvents();
        _application->RunFrame(Engine::Time::kFixedDelta);
        if (Recording) _sound->Record(Engine::Time::kFixedDelta, *Recording);
        ThrowLoggedError();
    }
}

bool Driver::RunUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= mostFrames) return false;
        RunFrames();
    }
    return true;
}

Engine::Image Driver::Capture() {
    // Shared, since the frame may be cut short and leave the request standing.
    const auto picture = std::make_shared<Engine::Image>();
    Engine::Graphics::CaptureNextFrame(
        [picture](Engine::Image drawn) { *picture = std::move(drawn); });
    RunFrames();
    return std::move(*picture);
}

void Driver::Save(const Engine::Image& picture, const std::string& name) const {
    const std::filesystem::path file = Options.outFolder / (name + ".png");
    Engine::WriteFile(file, picture.EncodePng());
    fmt::print("{}\n", file.string());
}

}  // namespace Lab
