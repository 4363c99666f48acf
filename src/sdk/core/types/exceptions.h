#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tolvane::Helpers {

struct ArgumentException : std::invalid_argument {
    ArgumentException(const std::string& message, std::string_view parameter)
        : invalid_argument(message), ParameterName(parameter) {}
    std::string ParameterName;
};

struct ArgumentOutOfRangeException : ArgumentException {
    ArgumentOutOfRangeException(const std::string& message, std::string_view parameter,
                                double value)
        : ArgumentException(message, parameter), ActualValue(value) {}
    double ActualValue;
};

struct NotSupportedException : std::logic_error {
    using logic_error::logic_error;
};

struct InvalidCastException : std::logic_error {
    using logic_error::logic_error;
};

namespace Exceptions {

void CheckForValidRange(std::string_view parameterName, int value, int minimum, int maximum);
/// Index 0 of an empty list passes; the library then answers with nothing.
void CheckIndex(int index, int count, std::string_view parameterName = "index");
[[noreturn]] void ThrowBadID(std::string_view parameterName, std::string_view id);

/// The result of a lookup that must find something.
template <class T>
std::shared_ptr<T> Found(std::shared_ptr<T> object, std::string_view parameterName,
                         std::string_view id) {
    if (!object) ThrowBadID(parameterName, id);
    return object;
}

template <class Pointer>
auto& NotNull(const Pointer& argument, std::string_view parameterName) {
    if (!argument) throw ArgumentException("Value cannot be null.", parameterName);
    return *argument;
}

}  // namespace Exceptions

}  // namespace Tolvane::Helpers
