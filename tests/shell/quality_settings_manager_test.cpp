/*
 * Launches the first scene on simulated devices and checks which quality settings are detected
 * locally, which ones the server's answer puts in their place, and what is reported to it.
 * Detection reads the simulated system information while the scene starts, so a test sets the
 * device, database or forced level first and loads afterwards. Restart separates the cases within
 * one test. Time is simulated as well, which lets the retry test pass ten minutes in a few calls.
 */
#include "shell/quality/quality_settings_manager.h"

#include "backend/api/simulation.h"
#include "bake/devices/snorvel_writer.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scenes.h"
#include "engine/serial/json.h"
#include "engine/text/strings.h"
#include "sdk/core/cloud_services.h"
#include "shell/quality/cs_device_quality_settings.h"
#include "shell/quality/device_tables.h"
#include "shell/quality/quality_field.h"
#include "support/application_test.h"

using WexmoorPackages::AutoQualitySettings::BenchmarkClassification;
using WexmoorPackages::AutoQualitySettings::QualityFieldString;

namespace WexmoorPackages::AutoQualitySettings {
namespace {

namespace Native = Tolvane::Native;
using enum BenchmarkClassification;
using Engine::Application;
using Engine::Quality;

class QualitySettingsManagerTest : public Testing::ApplicationTest {
protected:
    QualitySettingsManagerTest() {
        // Adding the bool from Contains raises the count by 1 for a matching message and by 0 for
        // others.
        Engine::Log::OnMessage().Add(this, [this](Engine::Log::Level, std::string_view message) {
            reports += Engine::Contains(message, "Upload of Device Info");
        });
    }
    // The handler captures this, so it must be removed before the fixture is gone.
    ~QualitySettingsManagerTest() override { Engine::Log::OnMessage().Remove(this); }

    /// The services of the first scene, without the menus.
    QualitySettingsManager& Launch(const char* platform, const char* model, const char* gpu) {
        // Must come before the scene is loaded, since detection runs during the load. The whole
        // record is replaced, so fields not named here return to their defaults.
        Engine::SystemInfo::Current() = {
            .platform = platform, .model = model, .graphicsDevice = gpu};
        Engine::Scenes::LoadNow("PreFrontEnd");
        // Destroyed at once, before a frame runs, so that the splash cannot lead on to the menus.
        Engine::DestroyImmediate(Engine::Scenes::FindObject("Splash"));
        return *QualitySettingsManager::Instance();
    }

    int reports = 0;
};

TEST_F(QualitySettingsManagerTest, TakesTheMostSpecificRowOfTheShippedDatabase) {
    // The confidence shows how a row was reached. A device's own row gives 80 or 90, and the
    // Kestrane 660 row gives 60. A neighbouring row gives 30, as when Kestrane 530 takes the row
    // of 540. A platform row gives 10 and the built-in settings 0. Letter case does not matter:
    // "PELLAM slate 12" finds its row. The same slate with a Kestrane 660 leaves the device row
    // for the graphics one. The number in iPad99999999999,1 exceeds a 32-bit integer and must end
    // in the built-in settings, not in an exception.
    const struct {
        const char *platform, *model, *gpu, *settings;
        int confidence;
        BenchmarkClassification quality;
    } devices[] = {
        {"Android", "PELLAM slate 12", "Kestrane (R) 540",
         "Device:Android-LargeScreen-Kestrane-540", 80, Medium},
        {"Android", "Pellam Slate 12", "Kestrane (R) 660", "Gpu:Kestrane-660", 60, VeryHigh},
        {"Android", "Any", "KESTRANE 530", "Gpu:Kestrane-540", 30, High},
        {"Android", "Halfway", "Orvik-V60", "Gpu:Orvik-V50", 30, Medium},
        {"Android", "Any", "Orvik-Z1", "Platform:Android-0", 10, Low},
        {"Android", "Any", "Unheard of", "Platform:Android-0", 10, Low},
        {"iOS", "iPhone13,1", "", "Device:Apple-Phone13", 90, VeryHigh},
        {"iOS", "iPhone12,3", "", "Device:Apple-Phone11", 30, High},
        {"iOS", "iPad7,11", "", "Device:Apple-Tablet6", 30, Medium},
        {"iOS", "iPad2,1", "", "Platform:iOS-0", 10, Medium},
        {"iOS", "iPad99999999999,1", "", "Builtin", 0, Low},
        {"Windows", "Any", "", "Platform:Windows-0", 10, VeryHigh},
        {"Linux", "Any", "Kestrane 660", "Builtin", 0, Low},
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.settings);
        Restart();
        const auto& manager = Launch(device.platform, device.model, device.gpu);
        EXPECT_EQ(manager.GetDetectedRenderSettings().SettingsName, device.settings);
        EXPECT_EQ(manager.GetDetectedRenderSettings().ConfidenceLevel, device.confidence);
        EXPECT_EQ(CurrentBenchmarkClassification(), device.quality);
    }
}

TEST_F(QualitySettingsManagerTest, FallsBackFromADamagedDatabaseOrAFaultyPattern) {
    // A well-formed database with one table, one column and one row, whose pattern cannot compile
    // because its parenthesis is never closed.
    const std::string faulty =
        Bake::Snorvel::Write({{DbTableAndroidGpuDetectionRegex::kTable,
                               {{"GpuVendorRegex", SnorvelDb::DataType::kDataTypeString}},
                               {{std::string("(unclosed")}}}});
    // The second file is the first cut off after 40 bytes, so one case fails at the pattern and
    // the other at reading the file.
    for (const std::string& file : {faulty, faulty.substr(0, 40)}) {
        Restart();
        WriteContent("shell/device_database.snorvel", file);
        EXPECT_EQ(Launch("Android", "Any", "Kestrane 660").GetDetectedRenderSettings().SettingsName,
                  "Builtin");
    }
}

TEST_F(QualitySettingsManagerTest, DescribesAPhoneAndATabletToTheServer) {
    // Model and graphics device are left unset, which is why both appear as "n/a" in the report.
    const auto report = [](int width, int height, float dpi) {
        Engine::SystemInfo::Current() = {.platform = "Android", .verticalDpi = dpi};
        Engine::Screen::SetSize(width, height);
        return Engine::ToJson(CSDeviceQualitySettings::RpcRequestPutDeviceInfo::FromDeviceInfo(
            DeviceInformationRetrieval::GetDeviceSpecifications()));
    };
    // Comparing the start of the text also pins the order of the fields. At 420 dots per inch this
    // screen measures about 6.1 inches diagonally.
    EXPECT_TRUE(
        report(1080, 2340, 420)
            .starts_with(
                R"({"DevicePlatform":"Android","DeviceModel":"n/a","GfxDeviceName":"n/a",)"
                R"("GfxPixelCountRounded":104,"DeviceFullInfo":{"SysDevicePlatform":"Android",)"
                R"("SysDeviceType":"Phone",)"));
    // 2560 by 1600 at 280 dots per inch is about 10.8 inches. With a density of 0 no size can be
    // worked out, and the same pixels must count as a phone.
    EXPECT_TRUE(Engine::Contains(report(2560, 1600, 280), "Tablet"));
    EXPECT_TRUE(Engine::Contains(report(2560, 1600, 0), "Phone"));
}

TEST_F(QualitySettingsManagerTest, HasTheServersSettingsWhenTheFirstArenaLoads) {
    for (const auto& [gpu, expected] : {std::pair("Kestrane 660", VeryHigh), {"llvmpipe", Low}}) {
        Restart();
        Engine::SystemInfo::Current().graphicsDevice = gpu;
        std::optional<std::pair<BenchmarkClassification, int>> atLoad;
        // Both values are taken inside the load event; read after the wait, they could also be
        // settings that arrived too late for the arena.
        Engine::Scenes::OnLoaded().Add(nullptr, [&](Engine::Scene& scene, Engine::LoadMode) {
            if (scene.Name().starts_with("stadium"))
                atLoad = {CurrentBenchmarkClassification(), Application::TargetFrameRate()};
        });
        // Loaded directly and not through Launch, because the splash must survive for the start to
        // go on to an arena.
        Engine::Scenes::LoadNow("PreFrontEnd");
        ASSERT_TRUE(RunUntil([&] { return atLoad.has_value(); }, 2));
        EXPECT_EQ(atLoad, std::pair(expected, 60));
    }
}

TEST_F(QualitySettingsManagerTest, ReportsOnceSynchronisedAndTriesAgainAfterTenMinutes) {
    Native::tolvaneSimulation_setOffline(true);
    const auto& manager = Launch("Linux", "Any", "Kestrane 660");
    // Only Low and High have values, so the field reads "plain" on the built-in settings and
    // "rich" once better ones are applied.
    const QualityFieldString detail{.Low = "plain", .High = "rich"};
    RunSeconds(1);
    EXPECT_FALSE(manager.IsAwaitingServerSettings());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    // Arranged while still offline, so that the first request after the connection returns is the
    // one that fails.
    Native::tolvaneSimulation_failNext(Native::SimulatedOperation::Request,
                                       Native::SimulatedFault::HttpError);
    Native::tolvaneSimulation_setOffline(false);
    ASSERT_TRUE(RunUntil([&] { return reports == 1; }, 120));
    // One frame of 595 seconds and 2 more make 597, just short of the 600 after which the upload
    // is tried again; the 5 seconds further down make 602.
    application->RunFrame(595);
    RunSeconds(2);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(detail.GetValue(), "plain");

    RunSeconds(5);
    EXPECT_EQ(detail.GetValue(), "rich");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Quality().AntiAliasing, 4);
    // An hour later the count has grown only by the successful retry, so a success ends the
    // attempts.
    application->RunFrame(3600);
    RunSeconds(2);
    EXPECT_EQ(reports, 2);
}

TEST_F(QualitySettingsManagerTest, KeepsItsSettingsWhenAnAnswerHoldsNone) {
    auto& manager = Launch("Linux", "Any", "Any");
    // In turn: nothing, no JSON, a JSON null, settings left out, settings null, and settings
    // without a Success flag. One manager takes them all, so a change left by any refused answer
    // would show.
    for (const char* answer :
         {"", "<html>", "null", R"({"Success":true})", R"({"Success":true,"RenderSettings":null})",
          R"({"RenderSettings":{"Benchmark":90000}})"}) {
        EXPECT_FALSE(manager.ApplyHttpResponse(answer)) << answer;
        EXPECT_EQ(manager.GetDetectedRenderSettings().SettingsName, "Builtin");
    }
}

TEST_F(QualitySettingsManagerTest, LetsForcedSettingsHoldOverTheServers) {
    // Forced before any frame runs, thus ahead of the server's answer. The classification still
    // becomes the server's VeryHigh, while the forced antialiasing and frame rate stay; a level of
    // 3 is applied as 2.
    Launch("Linux", "Any", "Kestrane 660")
        .ForceSetRenderSettings({.AntialiasingLevel = 3, .HintMaxFps = 20});
    RunSeconds(1);
    EXPECT_EQ(CurrentBenchmarkClassification(), VeryHigh);
    EXPECT_EQ(Quality().AntiAliasing, 2);
    EXPECT_EQ(Application::TargetFrameRate(), 20);

    Restart();
    // Set between Restart and Launch so that it is in force during detection. Level 1 corresponds
    // to Medium and must outlast the VeryHigh that this graphics device otherwise gets.
    Quality().ForcedLevel = 1;
    Quality().SetLevel(1);
    Launch("Linux", "Any", "Kestrane 660");
    RunSeconds(1);
    EXPECT_EQ(CurrentBenchmarkClassification(), Medium);
    EXPECT_EQ(Quality().ShaderDetail(), 1);
}

}  // namespace
}  // namespace WexmoorPackages::AutoQualitySettings
