/*
 * Keeps a ring of samples for each key, all written at one shared index, so that Advance moves
 * every key on together.
 */
#include "presentation/hud/debug/value_graph.h"

#include "engine/core/type_table.h"
#include "engine/math/scalar.h"

namespace HockeyBase {

ENGINE_TYPE(ValueGraph, Engine::Component).Field("valueHistory", &ValueGraph::valueHistory);

std::vector<std::string> ValueGraph::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, samples] : _values) keys.push_back(key);
    return keys;
}

void ValueGraph::SubmitValue(const std::string& key, float value) {
    // A new key starts as all NaN, and a second value in the same frame overwrites the first.
    _values.try_emplace(key, valueHistory, Engine::kNaN).first->second.at(_currentIndex) = value;
}

void ValueGraph::Advance() {
    _currentIndex = (_currentIndex + 1) % std::max(valueHistory, 1);
    for (auto& [key, samples] : _values) samples.at(_currentIndex) = Engine::kNaN;
}

float ValueGraph::GetValue(const std::string& key, int index) const {
    // The slot after the current one is the oldest: with 180 samples and _currentIndex at 179,
    // index 0 reads slot 0 and index 179 reads slot 179.
    return _values.at(key).at((_currentIndex + 1 + index) % std::max(valueHistory, 1));
}

}  // namespace HockeyBase
