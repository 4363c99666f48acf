/*
 * Plays matches from consecutive seeds, each in a forked child, and prints a JSON line for each on
 * standard output and a summary on standard error. Simulate reads the options and hands over to
 * PlayAll, which keeps a queue of Workers and takes their records from its front. A child sends
 * its record back through a pipe. With --in-process a single match is played here instead, without
 * a fork.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <system_error>

#include "engine/platform/command_line.h"
#include "lab/simulate/simulation.h"
#include "lab/verb.h"

namespace Lab {
namespace {

/// A match being played by a child process: there is one application to a process, and a crash
/// then costs only its own seed.
class Worker {
public:
    Worker(const Simulation& simulation, std::uint64_t seed) : _seed(seed) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0 || (_process = fork()) < 0)
            throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        if (_process == 0) {
            const MatchRecord record = simulation.Play(seed);
            // The record crosses as raw bytes, so it must stay trivially copyable, without strings
            // or owned pointers. _Exit skips the exit handlers and output buffers that the child
            // inherited from its parent.
            std::_Exit(write(ends[1], &record, sizeof record) == sizeof record ? 0 : 1);
        }
        // With the write end still open here, a read from a dead child would wait forever instead
        // of meeting the end of the pipe. Closing it now also keeps it from the workers forked
        // later.
        close(ends[1]);
        _pipe = ends[0];
    }

    // Call it once, as it closes the pipe and reaps the child. The read blocks until the record
    // arrives or the child has gone without sending one.
    MatchRecord Finish() const {
        MatchRecord record;
        const bool delivered = read(_pipe, &record, sizeof record) == sizeof record;
        close(_pipe);
        waitpid(_process, nullptr, 0);
        if (delivered) return record;
        fmt::print(stderr, "seed {}: crashed\n", _seed);
        return {.seed = _seed, .errors = 1};
    }

private:
    std::uint64_t _seed;
    pid_t _process = -1;
    int _pipe = -1;
};

// Takes a copy of the simulation, because the trace file's name is cleared once the first worker
// has been forked with it. Records come in seed order: with 3 matches from seed 1 and 2 jobs, seed
// 3 starts only when seed 1 has been collected, even if seed 2 is done sooner.
std::vector<MatchRecord> PlayAll(Simulation simulation, std::uint64_t firstSeed, int matches,
                                 int jobs) {
    if (matches > 1) simulation.ReadContent();
    std::vector<MatchRecord> records;
    std::deque<Worker> workers;
    for (int started = 0; std::ssize(records) < matches;) {
        for (; started < matches && std::ssize(workers) < jobs; ++started) {
            workers.emplace_back(simulation, firstSeed + started);
            simulation.traceFile.clear();
        }
        records.push_back(workers.front().Finish());
        workers.pop_front();
        fmt::print("{}\n", ToJsonLine(records.back()));
        std::fflush(stdout);
        if (isatty(STDERR_FILENO)) fmt::print(stderr, "{} of {}\r", records.size(), matches);
    }
    return records;
}

int Simulate(int count, char** arguments) {
    Simulation simulation{.setup = {.stadium = "stadium_bare"}};
    std::optional<std::uint64_t> seed;
    int matches = 1;
    int jobs = 1;
    bool inProcess = false;
    Engine::CommandLine line("hockey-lab simulate",
                             "Plays whole computer matches without a window.");
    line.Option("--matches", matches, "How many");
    line.Option("--seed", seed, "Of the first match (1); each further one takes the next");
    line.Option("--home", simulation.setup.home, "A team's id or resource name");
    line.Option("--away", simulation.setup.away, "A team's id or resource name");
    line.Option("--tier", simulation.setup.tier, "The difficulty of both sides, 0 to 5");
    line.Option("--user", simulation.user,
                "Gives the home side to a user: scripted, novice or idle");
    line.Option("--assists", simulation.assists, "His level: Simplified, Standard or Advanced");
    line.Option("--fps", simulation.framesPerSecond, "Frames to a second of game time");
    line.Option("--camera", simulation.camera,
                "The follow camera, Medium, Low or High, whose turning of the attack is measured");
    line.Option("--jobs", jobs, "How many matches to play at once");
    line.Option("--trace", simulation.traceFile, "Draws the first match's play into this SVG file");
    line.Flag("--narrate", simulation.narrate, "Tells each change of match state");
    line.Flag("--shootout", simulation.toShootout,
              "Runs out the clock of every period, so that each match goes to its shootout");
    line.Flag("--in-process", inProcess,
              "Plays one match in this process, for debuggers and profilers");
    if (const auto exit = line.Parse(count, arguments)) return *exit;
    // Without jobs PlayAll would take the front of an empty queue, and without frames the length
    // of a frame would be a division by zero.
    if (std::min({matches, jobs, simulation.framesPerSecond}) < 1)
        throw std::runtime_error("--matches, --jobs and --fps must be at least 1.");
    simulation.setup.homeIsHuman = !simulation.user.empty();
    constexpr std::array kUsers{"scripted", "novice", "idle"};
    if (simulation.setup.homeIsHuman && std::ranges::count(kUsers, simulation.user) == 0)
        throw std::runtime_error("--user is scripted, novice or idle.");

    const auto records = inProcess ? std::vector{simulation.Play(seed.value_or(1))}
                                   : PlayAll(simulation, seed.value_or(1), matches, jobs);
    if (inProcess) fmt::print("{}\n", ToJsonLine(records.front()));
    fmt::print(stderr, "{}", Summarise(records));
    // The error count itself is the predicate: one record with a count other than zero makes the
    // exit code 1.
    return std::ranges::any_of(records, &MatchRecord::errors) ? 1 : 0;
}

const Verb kVerb("simulate", "Plays computer matches without a window and counts what happens",
                 &Simulate);

}  // namespace
}  // namespace Lab
