#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A fault in content. Its text begins with the file and, where known, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A YAML value that knows where it was written. Every accessor that is given the wrong thing
/// throws a `ContentError` with file and line. `Read<T>` (value_reader.h) reads any described type.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    static Node ParseFile(const std::filesystem::path& path);
    static Node ParseText(const std::string& text, const std::string& fileName = "text");

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    long long Integer() const;
    int Int() const;
    bool Bool() const;

    /// A list's items, or a map's values in written order. A null node has none.
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Entries() const;
    /// For a value of a map: the key it stands under.
    const std::string& Key() const { return _key; }
    /// That key as a scalar node of its own.
    Node KeyNode() const;

    /// Null if the key is absent.
    const Node* Find(std::string_view key) const;
    const Node& operator[](std::string_view key) const;
    const Node& operator[](int index) const;
    /// Refuses a map with a key that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// A copy of this map without these keys.
    Node Without(std::initializer_list<std::string_view> keys) const;

    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class NodeBuilder;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::string _key, _text;
    std::vector<Node> _children;
    std::shared_ptr<const std::string> _file;
};

}  // namespace Engine
