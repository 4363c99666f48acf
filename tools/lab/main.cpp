/*
 * Runs the verb named by the first argument. Each `Verb` object puts its name, summary and
 * function in a shared table as it is constructed, which for one at namespace scope is before
 * `main` looks the name up. An unknown or absent name prints the usage and returns 2; an exception
 * from a verb returns 1.
 */
#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

#include "lab/verb.h"

namespace Lab {
namespace {

struct Entry {
    const char* summary;
    int (*run)(int, char**);
};

std::map<std::string_view, Entry>& Verbs() {
    // Built on first use, so a `Verb` in another source file can register whatever the order in
    // which files are initialised.
    static std::map<std::string_view, Entry> verbs;
    return verbs;
}

void PrintUsage(std::FILE* to) {
    fmt::print(to, "Usage: hockey-lab VERB [--help]\n\n");
    for (const auto& [name, verb] : Verbs()) fmt::print(to, "  {:<16}{}\n", name, verb.summary);
}

}  // namespace

Verb::Verb(const char* name, const char* summary, int (*run)(int, char**)) {
    Verbs()[name] = {summary, run};
}

}  // namespace Lab

int main(int count, char** arguments) {
    const std::string_view name = count > 1 ? arguments[1] : "";
    const auto verb = Lab::Verbs().find(name);
    if (verb == Lab::Verbs().end()) {
        const bool asked = name == "--help" || name == "-h";
        if (!asked && !name.empty()) fmt::print(stderr, "hockey-lab: unknown verb '{}'\n", name);
        Lab::PrintUsage(asked ? stdout : stderr);
        return asked ? 0 : 2;
    }
    try {
        // Shifted by one, so the verb finds its own name where a program finds its own.
        return verb->second.run(count - 1, arguments + 1);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "hockey-lab {}: {}\n", name, failure.what());
        return 1;
    }
}
