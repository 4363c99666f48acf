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
    float product = 1.0f;
    for (const auto& [name, factor] : Factors()) product *= factor;
    Engine::Time::SetScale(product);
}

}  // namespace

void SetTimescale(const std::string& elementName, float timescale) {
    Factors()[elementName] = timescale;
    Apply();
}

void UnsetTimescale(const std::string& elementName) {
    if (Factors().erase(elementName) > 0) Apply();
}

void ResetTimescales() {
    Factors().clear();
    Apply();
}

}  // namespace HockeyBase
