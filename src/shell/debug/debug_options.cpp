/*
 * Keeps the debug options in one program-wide table that registrations fill and the console
 * queries. Lookups hand out pointers into that table; nothing here removes an entry, so they stay
 * valid.
 */
#include "shell/debug/debug_options.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/core/stable_sort.h"

namespace Shell {

namespace {

/// Stable, so that what the console holds stays valid as options are added.
std::deque<DebugOption>& Table() {
    // A local static is built on first use, so registrations in other source files can add to it
    // during static initialisation, whatever their order.
    static std::deque<DebugOption> table;
    return table;
}

}  // namespace

DebugOptions::Registration::Registration(std::vector<DebugOption> options) {
    for (DebugOption& option : options) Add(std::move(option));
}

void DebugOptions::Add(DebugOption option) {
    Table().push_back(std::move(option));
}

std::vector<std::string> DebugOptions::Categories() {
    // Many options share a category; the set keeps one of each name, in order.
    std::set<std::string> names;
    for (const DebugOption& option : Table()) names.insert(option.category);
    return {names.begin(), names.end()};
}

std::vector<const DebugOption*> DebugOptions::In(const std::string& category) {
    std::vector<const DebugOption*> found;
    for (const DebugOption& option : Table()) {
        if (option.category == category) found.push_back(&option);
    }
    // Equal `sort` values keep the order of the table: with -2, 0, 0, 1 the two zeros stay as they
    // were added.
    Engine::StableSort(found, {}, &DebugOption::sort);
    return found;
}

const DebugOption* DebugOptions::Find(const std::string& category, const std::string& name) {
    for (const DebugOption& option : Table()) {
        // Of two options with the same category and name, the one added first is found.
        if (option.category == category && option.name == name) return &option;
    }
    return nullptr;
}

}  // namespace Shell
