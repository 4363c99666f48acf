// The economy verb: buys, opens and kills at random, and checks that no money is made or lost.

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "lab/economy/economy_run.h"
#include "lab/verb.h"

namespace Lab {
namespace {

// Runs in one of two ways. With a journal it goes on from saves that outlive the process and
// judges each step by the journal. Without one it plays on a scratch folder, restarts the game
// itself and compares the ledger at the end. Both print the report and return 0 for a clean run
// and 1 otherwise.
int Economy(int count, char** arguments) {
    std::optional<std::uint64_t> seed;
    int operations = 1000, kills = 10;
    std::string dataDir, journal;
    Engine::CommandLine line("hockey-lab economy",
                             "Buys, rushes, opens packs and offers at random, kills the game now "
                             "and then, and compares every balance with what was paid in and out.");
    line.Option("--seed", seed, "Of the random operations (1)");
    line.Option("--operations", operations, "How many");
    line.Option("--kills", kills, "How many restarts without warning, spread among them");
    line.Option("--journal", journal,
                "Goes on from the saves of --data-dir, where a kill from outside left them, judges "
                "them by this file and notes each operation in it; --kills is then unused");
    line.Option("--data-dir", dataDir, "The saves, with --journal");
    // A value here means that the command line already settled the outcome, and it becomes the
    // exit code.
    if (const auto exit = line.Parse(count, arguments)) return *exit;
    if (operations < 0 || kills < 0)
        throw std::runtime_error("--operations and --kills count up from 0.");
    // Either both are given or neither: the journal describes the saves in that folder.
    if (journal.empty() != dataDir.empty())
        throw std::runtime_error("--journal and --data-dir go together.");
    if (!journal.empty()) {
        EconomyCheck::Run run(seed.value_or(1), dataDir, std::filesystem::path(journal));
        // The generator that picks the operations is seeded before the first of them, so that a
        // seed gives the same draws again.
        Engine::Random::Seed(seed.value_or(1));
        run.Continue(operations);
        fmt::print("{}\n", run.Report(operations));
        return run.Clean() ? 0 : 1;
    }

    // Declared before the run, so that the folder outlives the game that works in it.
    const Engine::ScratchFolder data;
    EconomyCheck::Run run(seed.value_or(1), data.Path());
    Engine::Random::Seed(seed.value_or(1));
    run.Operate(operations, kills);
    // Check adds its findings to the violations, so it has to come before the report and the exit
    // code.
    run.Check();
    fmt::print("{}\n", run.Report(operations));
    return run.Clean() ? 0 : 1;
}

const Verb kVerb("economy", "Buys and kills at random, and checks that no money is made or lost",
                 &Economy);

}  // namespace
}  // namespace Lab
