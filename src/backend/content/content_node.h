#pragma once

#include <filesystem>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Backend {

struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A piece of a YAML file that knows its place in it and whether anything has read it. A field
/// that is missing is an absent node, which gives fallbacks and has no children.
class ContentNode {
public:
    /// One mapping from all files under the folder, taken in the order of their names. Top-level
    /// sections of the same name are joined.
    static ContentNode LoadFolder(const std::filesystem::path& folder);

    explicit operator bool() const { return _present; }
    bool IsScalar() const { return _isScalar; }
    /// The key under which this node stands in a mapping.
    const std::string& Key() const { return _key; }

    const ContentNode& operator[](std::string_view key) const;
    const ContentNode& Required(std::string_view key) const;
    /// The elements of a sequence or the values of a mapping.
    const std::vector<ContentNode>& Children() const;

    std::string Text(std::string fallback = {}) const;
    int32_t Integer(int32_t fallback = 0) const;
    /// A whole number that is at least `least`.
    int32_t Count(int32_t fallback = 0, int32_t least = 0) const;
    /// Not negative.
    double Real(double fallback = 0) const;
    bool Flag(bool fallback = false) const {
        return OneOf({{"true", true}, {"false", false}}, fallback);
    }
    /// In seconds: 90, 90s, 15m, 8h or 2d.
    int32_t Duration(int32_t fallback = 0) const;
    /// In seconds since 2001: "2025-03-01" or "2025-03-01 18:30", in UTC.
    int64_t Time(int64_t fallback = 0) const;

    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices, T fallback) const {
        if (!_present) return fallback;
        for (const auto& [name, value] : choices) {
            if (name == Text()) return value;
        }
        Fail("'" + Text() + "' is not one of the choices");
    }

    [[noreturn]] void Fail(const std::string& problem) const;
    /// Fails on the first field that nothing has asked for.
    void RejectUnknownFields() const;

private:
    friend struct ContentParser;

    std::string _where, _key, _scalar;
    std::vector<ContentNode> _children;
    bool _present = false, _isScalar = false;
    mutable bool _read = false;
};

}  // namespace Backend
