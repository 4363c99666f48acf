/*
 * Runs a whole application inside each test, in a scratch folder of its own, and watches its log.
 * The constructor listens before the application starts, and the destructor ends the application
 * before it stops listening, so errors during start and shutdown count too.
 */
#include "support/application_test.h"

#include "engine/content/content_index.h"
#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"

namespace Testing {

// `scratch` is declared first in the class, so its folder exists before `options` takes a path
// from it.
ApplicationTest::ApplicationTest()
    : options{scratch.Path() / "data", Engine::ShippedContentFolders(), 1} {
    options.contentFolders.push_back(scratch.Path() / "content");
    Engine::Log::OnMessage().Add(this, [this](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error) NoteError(message);
    });
    application.emplace(options);
}

ApplicationTest::~ApplicationTest() {
    Shutdown();
    Engine::Log::OnMessage().Remove(this);
    for (const Expectation& expected : _expectedErrors) {
        if (!expected.seen) ADD_FAILURE() << "No error was logged with: " << expected.part;
    }
}

void ApplicationTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->RunFrame();
}

void ApplicationTest::RunSeconds(float seconds) {
    RunFrames(Engine::RoundToInt(seconds * 60));
}

bool ApplicationTest::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is asked before the time, so one that already holds needs no frame. Half a
    // second allows 30 frames, with a last look after the thirtieth.
    for (int left = Engine::RoundToInt(mostSeconds * 60); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void ApplicationTest::Restart() {
    // Ends the application it holds before it builds the next, so the two never share the data
    // folder.
    application.emplace(options);
}

void ApplicationTest::Shutdown() {
    application.reset();
}

void ApplicationTest::WriteContent(std::string_view relativePath, std::string_view text) {
    Engine::WriteFile(scratch.Path() / "content" / relativePath, text);
    if (application) Engine::ContentIndex::Get().Rescan();
}

void ApplicationTest::ExpectError(std::string part) {
    _expectedErrors.push_back({std::move(part)});
}

void ApplicationTest::NoteError(std::string_view message) {
    bool expected = false;
    for (Expectation& expectation : _expectedErrors) {
        // One message may meet several expectations, so the loop goes on after a match.
        if (message.find(expectation.part) != message.npos) expected = expectation.seen = true;
    }
    if (!expected) ADD_FAILURE() << "Logged error: " << message;
}

std::filesystem::path TestFile(std::string_view relativePath) {
    return Engine::ProgramFolder() / "test-sources" / relativePath;
}

}  // namespace Testing
