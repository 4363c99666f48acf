/*
 * Keeps one map of named factors for the whole application and hands their product to the engine's
 * clock whenever the map changes.
 */
#include "match/timescale_stack.h"

#include <map>

#include "engine/core/per_application.h"
#include "engine/core/time.h"

namespace HockeyBase {
namespace {

struct Stack {
    std::map<std::string, float> factors;
};

auto& Factors() {
    return Engine::PerApplication<Stack>().factors;
}

void Apply() {
    // Starting from 1 makes an empty map mean normal speed. Two factors of 0.5 give 0.25, and a
    // single 0 stops time until it is removed.
    float product = 1.0f;
    for (const auto& [name, factor] : Factors()) product *= factor;
    Engine::Time::SetScale(product);
}

}  // namespace

void TimescaleStack::SetTimescale(const std::string& elementName, float timescale) {
    Factors()[elementName] = timescale;
    Apply();
}

void TimescaleStack::UnsetTimescale(const std::string& elementName) {
    // Removing an unknown name leaves the engine's scale untouched.
    if (Factors().erase(elementName) > 0) Apply();
}

void TimescaleStack::ResetStack() {
    Factors().clear();
    Apply();
}

std::optional<float> TimescaleStack::Timescale(const std::string& elementName) {
    const auto found = Factors().find(elementName);
    if (found == Factors().end()) return std::nullopt;
    return found->second;
}

}  // namespace HockeyBase
