#pragma once

#include <algorithm>
#include <functional>

namespace Engine {

/// Sorts a short list, keeping equal entries in order. The standard library's own needs a buffer
/// through a function that this compiler rejects as deprecated.
template <class List, class Compare = std::ranges::less, class Key = std::identity>
void StableSort(List& list, Compare compare = {}, Key key = {}) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        const auto place =
            std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), compare, key);
        std::rotate(place, next, next + 1);
    }
}

}  // namespace Engine
