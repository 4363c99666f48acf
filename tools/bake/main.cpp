// hockey-bake REPOSITORY OUTPUT [RECIPE...]: runs the recipes whose inputs have changed.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "bake/recipe.h"
#include "engine/content/files.h"
#include "engine/serial/encodings.h"
#include "engine/text/strings.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

struct Step {
    // Files or folders, relative to the repository.
    std::vector<std::string> inputs;
    void (*bake)(Oven&);
};

// A local static is built at first use, so recipes that are globals in other sources can enter
// themselves in whatever order globals are set up.
std::map<std::string, Step>& Recipes() {
    static std::map<std::string, Step> recipes;
    return recipes;
}

// The set sorts the paths and drops doubles, so the order of the directory walk does not matter.
// File names are hashed without their folders, so the repository can move without a new bake.
std::string Fingerprint(const fs::path& repository, const Step& step) {
    std::set<fs::path> files;
    for (const std::string& input : step.inputs) {
        if (!fs::is_directory(repository / input)) {
            files.insert(repository / input);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(repository / input)) {
            if (entry.is_regular_file()) files.insert(entry.path());
        }
    }
    std::string all;
    for (const fs::path& file : files)
        all += file.filename().string() + Engine::Md5Hex(Engine::ReadTextFile(file));
    return Engine::Md5Hex(all);
}

/// A recipe's stamp is the fingerprint of its inputs, then the files that it made, a line each.
void Run(const std::string& name, const Step& step, const fs::path& repository,
         const fs::path& output) {
    const fs::path stampFile = output / ".stamps" / name;
    const std::string fingerprint = Fingerprint(repository, step);
    if (fs::exists(stampFile)) {
        const std::vector<std::string> stamp = Engine::Split(Engine::ReadTextFile(stampFile), '\n');
        const std::span made = std::span(stamp).subspan(1);
        const auto exists = [&output](const std::string& file) {
            return fs::exists(output / file);
        };
        // Unchanged inputs are not enough: a deleted output also leads to a new bake.
        if (stamp.front() == fingerprint && std::ranges::all_of(made, exists)) return;
        // The stamp goes first, so that a run that breaks off after this finds no stamp next time
        // and bakes again. Removing the old files clears those that the recipe no longer makes.
        fs::remove(stampFile);
        for (const std::string& file : made) fs::remove(output / file);
    }

    const auto start = std::chrono::steady_clock::now();
    Oven oven(repository, output);
    step.bake(oven);
    std::string stamp = fingerprint;
    for (const fs::path& file : oven.Outputs())
        stamp += "\n" + file.lexically_relative(output).string();
    // Written last, so that a bake that throws leaves no stamp.
    Engine::WriteFile(stampFile, stamp);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("Baked {}: {} files in {:.1f} s\n", name, oven.Outputs().size(), took.count());
}

}  // namespace

// The name is the map's key and the stamp's file name, so it must be unique: a second recipe of
// that name replaces the first.
Recipe::Recipe(const char* name, std::initializer_list<const char*> inputs, void (*bake)(Oven&)) {
    Recipes()[name] = {{inputs.begin(), inputs.end()}, bake};
}

}  // namespace Bake

int main(int count, char** arguments) {
    if (count < 3) {
        fmt::print(stderr, "Usage: hockey-bake REPOSITORY OUTPUT [RECIPE...]\n");
        return 2;
    }
    const std::set<std::string> chosen(arguments + 3, arguments + count);
    std::atomic<bool> failed = false;
    std::vector<std::thread> bakers;
    for (const auto& [name, step] : Bake::Recipes()) {
        if (!chosen.empty() && !chosen.contains(name)) continue;
        // The recipes run at the same time, so none may rely on another's output. The captured
        // name and step refer to the static map, which outlives the loop.
        bakers.emplace_back([&] {
            // An exception that left the thread would end the process. Caught here, it lets the
            // other recipes finish and shows in the exit code.
            try {
                Bake::Run(name, step, arguments[1], arguments[2]);
            } catch (const std::exception& failure) {
                fmt::print(stderr, "Baking {} failed: {}\n", name, failure.what());
                failed = true;
            }
        });
    }
    for (std::thread& baker : bakers) baker.join();
    return failed ? 1 : 0;
}
