// Pictures, recordings and measurements.

#include <chrono>

#include "engine/content/files.h"
#include "engine/core/per_application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "lab/drive/command.h"
#include "lab/drive/interface_checks.h"
#include "lab/drive/object_search.h"

namespace Lab {
namespace {

using Engine::Image;

constexpr int kSheetWidth = 1920;
constexpr int kSheetGap = 4;
constexpr Engine::Pixel kSheetColor{90, 90, 90, 255};
constexpr float kFrontmostDepth = 1000.0f;
// Frames run after a change of screen size, before the picture is taken or the script goes on.
constexpr int kLayoutFrames = 2;
// 4:3, 16:9 and 20:9, as the usage text of `shapes` promises; change the two together.
const glm::ivec2 kShapes[] = {{2048, 1536}, {1920, 1080}, {2400, 1080}};

// What separate script lines share: `frame` adds pictures that a later `sheet` takes, and `camera`
// finds the camera that an earlier `camera` made.
struct Studio {
    std::vector<Image> frames;
    Engine::Ref<Engine::Camera> camera;
};

Studio& TheStudio() {
    return Engine::PerApplication<Studio>();
}

/// In rows, each picture shrunk to its column's width.
Image LayOut(const std::vector<Image>& pictures, int columns) {
    // The first picture sets the width for all, so `pictures` must not be empty and `columns` must
    // be at least 1. Three columns of 1280x720 pictures give 1920 / 3 - 4 = 636 pixels each, and a
    // height of 720 * 636 / 1280 = 357.
    const int width = std::min(kSheetWidth / columns - kSheetGap, pictures.front().Width());
    std::vector<Image> cells;
    int height = 0;
    for (const Image& picture : pictures) {
        cells.push_back(picture.Resized(width, picture.Height() * width / picture.Width()));
        // Pictures may differ in shape, so the tallest cell sets the height of every row.
        height = std::max(height, cells.back().Height());
    }
    const int count = static_cast<int>(cells.size());
    // Rounds up, so that a last row that is not full still gets its place: 5 pictures in 3 columns
    // make (5 + 2) / 3 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    Image sheet(columns * (width + kSheetGap), rows * (height + kSheetGap), kSheetColor);
    for (int i = 0; i < count; ++i) {
        // The column is the remainder and the row the quotient: with 3 columns, picture 4 goes to
        // column 1 of row 1.
        sheet.Paste(cells[i], i % columns * (width + kSheetGap),
                    i / columns * (height + kSheetGap));
    }
    return sheet;
}

// Pictures lie `interval` frames apart. Capturing runs a frame itself, so only the frames between
// are run here: `frame 3 every 10` captures, runs 9, captures, runs 9 and captures. Without
// `every` the pictures are of consecutive frames.
void Frame(Driver& driver, Words& words) {
    const int count = words.NextIsNumber() ? words.Integer() : 1;
    const int interval = words.Accept("every") ? words.Frames() : 1;
    for (int i = 0; i < count; ++i) {
        if (i > 0) driver.RunFrames(interval - 1);
        TheStudio().frames.push_back(driver.Capture());
    }
}

void Sheet(Driver& driver, Words& words) {
    const std::string name = words.Next();
    // Taking the frames out leaves the studio empty, so the next sheet starts afresh even if
    // saving this one fails.
    const std::vector<Image> frames = std::exchange(TheStudio().frames, {});
    if (frames.empty()) throw std::runtime_error("no frame has been taken");
    // By default the sheet is about as many cells wide as high: 5 frames have a root of 2.24,
    // which rounds up to 3 columns.
    const int columns =
        words.IsAtEnd() ? Engine::CeilToInt(std::sqrt(frames.size())) : words.Integer();
    driver.Save(LayOut(frames, std::max(columns, 1)), name);
}

// Prints one line for each fault and throws nothing, so a sweep goes on through the remaining
// shapes and the rest of the script.
void ReportLayoutFaults(const std::string& picture, glm::ivec2 shape) {
    const auto report = [&](const char* kind, const std::vector<std::string>& faults) {
        for (const std::string& fault : faults)
            fmt::print("sweep {} {}x{} {}: {}\n", picture, shape.x, shape.y, kind, fault);
    };
    report("spills", TextsThatSpill());
    report("overlaps", TextsOverTexts());
}

void Shapes(Driver& driver, Words& words) {
    const std::string name = words.Next();
    std::vector<Image> pictures;
    for (const glm::ivec2& shape : kShapes) {
        Engine::Screen::SetSize(shape.x, shape.y);
        driver.RunFrames(kLayoutFrames);
        pictures.push_back(driver.Capture());
        if (driver.Options.isSweep) ReportLayoutFaults(name, shape);
    }
    // The script goes on at the size the run was started with, and the layout gets its frames to
    // return to it.
    Engine::Screen::SetSize(driver.Options.size.x, driver.Options.size.y);
    driver.RunFrames(kLayoutFrames);
    driver.Save(LayOut(pictures, 2), name);
}

// One camera is made at first use and moved by later commands, so a script can call this as often
// as it likes.
void PlaceCamera(Driver&, Words& words) {
    Engine::Ref<Engine::Camera>& camera = TheStudio().camera;
    if (words.Accept("off")) return Engine::DestroyImmediate(camera ? &camera->Object() : nullptr);
    if (!camera) {
        camera = &Engine::SceneObject::Create("ScriptCamera").AddComponent<Engine::Camera>();
        camera->Object().SetTag("MainCamera");
        camera->Depth = kFrontmostDepth;
        camera->NearClip = 0.1f;
        camera->BackgroundColor = Engine::Color::FromHex(0x0B1424);
    }
    // Read once, so the camera does not follow the object afterwards. With `by`, both points are
    // offsets from it: for an object at (5, 0, 2), the words `0 3 0` place the camera at (5, 3,
    // 2).
    const Engine::Vector3 origin =
        words.Accept("by") ? RequireObject(words.Next()).Position() : Engine::Vector3();
    // The words are consumed in order, first where the camera stands and then what it looks at, so
    // these two statements cannot change places.
    camera->Object().SetPosition(origin + words.Vector());
    camera->Object().LookAt(origin + words.Vector());
    // Set by each command, so a field of view given earlier does not carry over to one that leaves
    // it out.
    camera->FieldOfView = words.IsAtEnd() ? 40.0f : words.Number();
}

void Record(Driver& driver, Words& words) {
    if (words.Accept("start")) {
        // Only opens the recording; RunFrames fills it, frame by frame, as long as it is there. A
        // second `start` discards what was recorded so far.
        driver.Recording.emplace();
        return;
    }
    if (!words.Accept("save") || !driver.Recording)
        throw std::runtime_error("nothing is being recorded");
    // Emptying the optional ends the recording, and the next RunFrames then closes the sound
    // device.
    const Engine::Wave wave = *std::exchange(driver.Recording, {});
    const std::filesystem::path file = driver.Options.outFolder / (words.Next() + ".wav");
    Engine::WriteFile(file, wave.Encode());
    int peak = 0;
    for (const int sample : wave.samples) peak = std::max(peak, std::abs(sample));
    // The peak is printed as a share of full scale, so a largest sample of 16384 reads 0.50. A
    // peak of 0.00 tells that the recording is silent or nearly so.
    fmt::print("{} ({:.1f} s, peak {:.2f})\n", file.string(), wave.Seconds(), peak / 32768.0);
}

void Measure(Driver& driver, Words& words) {
    // At least one frame, since the time is divided by this number.
    const int frames = std::max(words.Frames(), 1);
    // The first frame pays for compiling shaders and sending meshes.
    driver.Capture();
    Engine::DrawCounts most;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        driver.Capture();
        const Engine::DrawCounts counts = Engine::Graphics::LastCounts();
        // Each maximum is kept by itself, so the two printed figures may come from different
        // frames.
        most = {std::max(most.drawCalls, counts.drawCalls),
                std::max(most.triangles, counts.triangles)};
    }
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    fmt::print("{:.1f} ms a frame; at most {} draw calls and {} triangles\n", time.count() / frames,
               most.drawCalls, most.triangles);
}

// The member to compare is a template argument, which leaves a plain function that the table can
// hold. The comparison is read from the script once, and the counts anew at each test.
template <int Engine::DrawCounts::* Count>
Test ReadCountTest(Driver&, Words& words) {
    return [holds = ReadComparison(words)] { return holds(Engine::Graphics::LastCounts().*Count); };
}

const DriveCommand kCommands[] = {
    {"screenshot NAME", "Runs a frame and saves its picture",
     [](Driver& driver, Words& words) { driver.Save(driver.Capture(), words.Next()); }},
    {"frame [N every TIME]", "Takes pictures for the next contact sheet", &Frame},
    {"sheet NAME [COLUMNS]", "Saves the frames taken so far as one picture", &Sheet},
    {"shapes NAME", "Saves one picture of the screen at 4:3, 16:9 and 20:9", &Shapes},
    {"camera [by OBJECT] X Y Z  X Y Z [FOV] | camera off",
     "Looks from one point at another, over the game's own cameras", &PlaceCamera},
    {"record start | record save NAME", "Records the sound to a WAV file", &Record},
    {"measure TIME", "Draws every frame, and prints what it cost", &Measure},
};

const DriveCondition kConditions[] = {
    {"draw-calls [<|<=|=|>=|>] N", "Of the last picture",
     &ReadCountTest<&Engine::DrawCounts::drawCalls>},
    {"triangles [<|<=|=|>=|>] N", "Of the last picture",
     &ReadCountTest<&Engine::DrawCounts::triangles>},
};

}  // namespace
}  // namespace Lab
