#pragma once

#include <iterator>

#include "engine/core/random.h"

namespace HockeyBase {

/// Any element of a list that is not empty, each as likely as the next.
template <class List>
const auto& PickRandom(const List& options) {
    return options.at(Engine::Random::Range(0, static_cast<int>(std::size(options))));
}

}  // namespace HockeyBase
