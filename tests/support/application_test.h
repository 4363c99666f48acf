#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/folders.h"
#include "engine/scene/application.h"

namespace Testing {

/// A fresh, seeded application without a window, on the shipped content and an empty data folder.
/// The test fails on any logged error that it did not expect.
class ApplicationTest : public testing::Test {
protected:
    ApplicationTest();
    ~ApplicationTest() override;

    void RunFrames(int count = 1);
    /// Real time, at 60 frames a second.
    void RunSeconds(float seconds);
    /// False if the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds);

    /// Ends the application and starts another with `options`, on the same data folder.
    void Restart();
    /// Ends the application; `Restart` starts the next.
    void Shutdown();
    /// Adds a file to the content, or replaces one: "things/gate.yaml".
    void WriteContent(std::string_view relativePath, std::string_view text);
    /// An error containing this text must be logged before the test ends; any number may be.
    void ExpectError(std::string part);

    Engine::ScratchFolder scratch;
    Engine::ApplicationOptions options;
    std::optional<Engine::Application> application;

private:
    struct Expectation {
        std::string part;
        bool seen = false;
    };

    void NoteError(std::string_view message);

    std::vector<Expectation> _expectedErrors;
};

/// A file below tests/, such as "engine/serial/samples/graph.bin".
std::filesystem::path TestFile(std::string_view relativePath);

}  // namespace Testing
