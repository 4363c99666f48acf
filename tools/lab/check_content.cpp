/*
 * Loads the shipped content, with further folders laid over it, and reports each fault found on
 * the way. Faults come from two sources: errors logged while the application starts or the check
 * runs, and the report that the check itself returns. Both end in one report, whose size decides
 * the exit code: 0 without faults, otherwise 1.
 */
#include <fmt/format.h>

#include "engine/content/content_check.h"
#include "engine/core/log.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "lab/verb.h"

namespace Lab {
namespace {

int CheckContent(int count, char** arguments) {
    std::vector<std::string> extraFolders;
    Engine::CommandLine line("hockey-lab check-content", "Loads every content file.");
    line.Option("folders", extraFolders, "More content, laid over the game's");
    if (const auto exit = line.Parse(count, arguments)) return *exit;

    const Engine::ScratchFolder data;
    Engine::ApplicationOptions options{data.Path(), Engine::ShippedContentFolders(), 1};
    options.contentFolders.insert(options.contentFolders.end(), extraFolders.begin(),
                                  extraFolders.end());

    Engine::ContentReport logged;
    // Listening starts before the application is constructed, so that errors logged during its
    // loading count too. The address of `logged` is the key by which the listener is removed
    // again.
    Engine::Log::OnMessage().Add(&logged,
                                 [&logged](Engine::Log::Level level, std::string_view message) {
                                     if (level == Engine::Log::Level::Error)
                                         logged.Add(std::string(message));
                                 });
    const Engine::Application application(options);
    Engine::ContentReport report = Engine::CheckContent();
    Engine::Log::OnMessage().Remove(&logged);

    for (const std::string& fault : logged.Faults()) report.Add(fault);
    for (const std::string& fault : report.Faults()) fmt::print(stderr, "{}\n", fault);
    fmt::print("Content: {} faults\n", report.Faults().size());
    return report.Faults().empty() ? 0 : 1;
}

const Verb kVerb("check-content", "Resolves every type, field, reference, method and term",
                 &CheckContent);

}  // namespace
}  // namespace Lab
