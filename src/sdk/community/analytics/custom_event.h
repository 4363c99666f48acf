#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sdk/community/analytics/vantrel.h"

namespace Tolvane::Analytics {

/// An analytics event with typed attributes. It can be filled, sent and cleared again and again.
class CustomEvent {
public:
    explicit CustomEvent(std::string eventName) : _eventName(std::move(eventName)) {}

    // Each replaces an earlier value of the name. A null text is kept but not sent.
    void AddAttribute(const std::string& attributeName, int value) { Set(attributeName, value); }
    void AddAttribute(const std::string& attributeName, float value) { Set(attributeName, value); }
    void AddAttribute(const std::string& attributeName, Text value) {
        Set(attributeName, value ? Value(value.OrEmpty()) : Value());
    }
    void ClearAttributes() { _attributes.clear(); }

    /// Nothing if it is absent or null. Throws if it is not a `T`: `int`, `float` or `std::string`.
    template <class T>
    std::optional<T> GetAttribute(const std::string& attributeName) const {
        for (const auto& [name, value] : _attributes) {
            if (name != attributeName || std::holds_alternative<std::monostate>(value)) continue;
            if (!std::holds_alternative<T>(value))
                throw Helpers::InvalidCastException("The attribute " + name +
                                                    " is of another type.");
            return std::get<T>(value);
        }
        return std::nullopt;
    }

    void SendEvent(Vantrel::MessageUrgencyLevel urgencyLevel) const;

private:
    using Value = std::variant<std::monostate, int, float, std::string>;

    void Set(const std::string& name, Value value);

    std::string _eventName;
    std::vector<std::pair<std::string, Value>> _attributes;  ///< in the order first added
};

}  // namespace Tolvane::Analytics
