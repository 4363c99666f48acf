/*
 * Uses up processor time on purpose in each update: a setting of 5 takes 5000 square roots and
 * adds them to a running sum.
 */
#include "presentation/atmosphere/effects/performance_killer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(PerformanceKiller, Engine::Component)
    .Field("SquareRootKCount", &PerformanceKiller::SquareRootKCount);

void PerformanceKiller::Update() {
    const int count = std::clamp(SquareRootKCount, 0, kMaximumSquareRootKCount) * 1000;
    for (int i = 0; i < count; ++i) _rootValue += std::sqrt(static_cast<float>(i));
}

}  // namespace HockeyBase
