#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Backend {

/// A member of a request from the game. One that is missing or null reads as the fallback; one of
/// another type, or a number that `T` cannot hold (a fraction, or 1e300 for an int), is refused
/// with `std::invalid_argument`, which the caller is answered with.
template <class T>
T Member(const nlohmann::json& request, const char* name, T fallback) {
    const auto found = request.find(name);
    if (found == request.end() || found->is_null()) return fallback;
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const auto refuse = [name]() -> T {
            throw std::invalid_argument(std::string(name) + " is not a whole number in range.");
        };
        if (found->is_number_unsigned()) {
            const auto number = found->template get<std::uint64_t>();
            return number <= std::uint64_t{std::numeric_limits<T>::max()} ? static_cast<T>(number)
                                                                          : refuse();
        }
        if (found->is_number_integer()) {
            const auto number = found->template get<std::int64_t>();
            return std::in_range<T>(number) ? static_cast<T>(number) : refuse();
        }
        if (!found->is_number_float()) return refuse();
        const auto number = found->template get<double>();
        // Both bounds are powers of two, which a double holds exactly.
        constexpr double kBelow = static_cast<double>(std::numeric_limits<T>::min()),
                         kAbove =
                             2.0 * (static_cast<double>(std::numeric_limits<T>::max() / 2) + 1);
        return number >= kBelow && number < kAbove && std::trunc(number) == number
                   ? static_cast<T>(number)
                   : refuse();
    } else {
        return found->template get<T>();
    }
}

}  // namespace Backend
