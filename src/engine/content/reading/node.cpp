/*
 * Turns YAML text into a tree of Nodes and gives checked access to it. ParseText lets the yaml-cpp
 * parser drive NodeBuilder: the start of a list or map pushes a container, and its end, like a
 * scalar, null or alias, hands a node to Add, which puts it into the innermost open container or
 * makes it the root. Values are paid for through Spend before they are stored, so the limits hold
 * while the tree grows. The accessors check a node's kind or text and throw with the file and line
 * it carries.
 */
#include "engine/content/reading/node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "engine/content/files.h"
#include "engine/math/scalar.h"
#include "engine/text/strings.h"

namespace Engine {

/// Values, and bytes of text, that one document may hold once its aliases are copied out. Each
/// alias is a copy of what it names, so a dozen lines of aliases of aliases, or a few thousand
/// aliases of one long text, would otherwise ask for gigabytes.
constexpr std::size_t kMostValues = 1'000'000;
// 64 * 2^20 = 67,108,864 bytes; the message in Spend shifts this back by 20 bits to print 64.
constexpr std::size_t kMostBytes = std::size_t{64} << 20;
/// Of a key quoted in a message: a key may be as long as the document.
constexpr std::size_t kMostKeyQuoted = 80;

/// Makes nodes straight from the parser's events.
class NodeBuilder : public YAML::EventHandler {
    /// What a part of the document holds, its copies included.
    struct Size {
        std::size_t values = 0, bytes = 0;

        // The right side must be an earlier total of the same count, or the unsigned difference
        // would wrap.
        Size operator-(const Size& other) const {
            return {values - other.values, bytes - other.bytes};
        }
    };

public:
    // The root starts as a null node, which is what an empty document yields. It is set in the
    // body because `root` is declared before `_file`, which Make needs.
    explicit NodeBuilder(std::string file) : _file(std::make_shared<std::string>(std::move(file))) {
        root = Make(Node::Kind::Null, {});
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Spend({1, 0}, mark);
        Add(Make(Node::Kind::Null, mark), anchor, {1, 0});
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A list or map enters _anchors only when Close adds it, so the alias in `&a [*a]` finds
        // nothing here.
        const auto named = _anchors.find(anchor);
        if (named == _anchors.end())
            Make(Node::Kind::Null, mark).Fail("an alias is inside its own anchor");
        // Counted before the copy is made, which is what would run out of memory.
        Spend(named->second.size, mark);
        // The copy keeps the line of its original when it lands in a list; as the value of a map
        // it takes the line of its key.
        Add(named->second.node, YAML::NullAnchor, named->second.size);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        // One value plus its text in bytes, so "abc" costs {1, 3}. The unnamed string is the tag,
        // which is ignored.
        const Size size{1, value.size()};
        Spend(size, mark);
        Node node = Make(Node::Kind::Scalar, mark);
        node._text = value;
        Add(std::move(node), anchor, size);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Node::Kind::List, mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Node::Kind::Map, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node root;
    /// Where the parser has come to.
    int line = 1;

private:
    struct Container {
        Node node;
        YAML::anchor_t anchor;
        // A map's keys and values arrive through Add in turn. A key waits here until its value is
        // complete, so it is empty whenever a key is due.
        std::optional<Node> key;
        /// Of a map, so that each new key is checked in constant time: a map may have many
        /// thousands.
        std::unordered_set<std::string> keys;
        /// What the document held before this one.
        Size before;
    };

    struct Anchored {
        Node node;
        /// What a copy of it adds, itself included.
        Size size;
    };

    // The parser counts lines from 0, nodes from 1. All nodes of a document share one file name
    // string.
    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node._kind = kind;
        node._line = mark.line + 1;
        node._file = _file;
        return node;
    }

    void Spend(const Size& size, const YAML::Mark& mark) {
        // Set before anything can fail, so that ParseText can name this line if memory runs out.
        line = mark.line + 1;
        // Compared with what is left, not by adding, so a huge size cannot overflow. _size never
        // passes the limits, so the subtraction cannot wrap; exactly 1,000,000 values still pass.
        if (size.values > kMostValues - _size.values)
            Make(Node::Kind::Null, mark)
                .Fail(fmt::format("aliases expand to more than {} values", kMostValues));
        if (size.bytes > kMostBytes - _size.bytes)
            Make(Node::Kind::Null, mark)
                .Fail(fmt::format("aliases expand to more than {} MB of text", kMostBytes >> 20));
        _size.values += size.values;
        _size.bytes += size.bytes;
    }

    void Open(Node::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        // Taken before the container pays for itself, so that its size includes it: `[a, b]` in an
        // empty document goes from {0, 0} to {3, 2}, and Close records {3, 2}.
        const Size before = _size;
        Spend({1, 0}, mark);
        _open.push_back({Make(kind, mark), anchor, std::nullopt, {}, before});
    }

    // The container leaves the stack before Add runs, so that Add sees its parent as the innermost
    // one.
    void Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        closed.node._children.shrink_to_fit();
        Add(std::move(closed.node), closed.anchor, _size - closed.before);
    }

    void Add(Node node, YAML::anchor_t anchor, const Size& size) {
        // The anchor's copy must be made before the node is moved away below.
        if (anchor != YAML::NullAnchor) _anchors[anchor] = {node, size};
        if (_open.empty()) {
            root = std::move(node);
        } else if (Container& parent = _open.back(); parent.node.IsList()) {
            parent.node._children.push_back(std::move(node));
        } else if (!parent.key) {
            parent.key = std::move(node);
        } else {
            // The exchange empties the key, so the next node to arrive is taken as a key again.
            AddEntry(parent, *std::exchange(parent.key, std::nullopt), std::move(node));
        }
    }

    // Text refuses a key that is null, a list or a map. The value takes over the line of its key,
    // so a fault in a list that starts on the line below is reported where the key stands, while
    // the list's items keep their own lines.
    static void AddEntry(Container& parent, const Node& key, Node value) {
        if (!parent.keys.insert(key.Text()).second)
            key.Fail(fmt::format("'{}' is written twice", Abridged(key.Text(), kMostKeyQuoted)));
        Node& map = parent.node;
        value._key = key.Text();
        value._line = key._line;
        map._children.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> _file;
    // The lists and maps not yet ended, innermost last.
    std::vector<Container> _open;
    std::map<YAML::anchor_t, Anchored> _anchors;
    // Running total for the document, copies made by aliases included.
    Size _size;
};

Node Node::ParseFile(const std::filesystem::path& path) {
    return ParseText(ReadTextFile(path), path.string());
}

// Reads only the first document of the text. A ContentError thrown by the builder passes through,
// as neither handler matches it.
Node Node::ParseText(const std::string& text, const std::string& fileName) {
    std::istringstream stream(text);
    NodeBuilder builder(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& failure) {
        throw ContentError(
            fmt::format("{}:{}: {}", fileName, std::max(1, failure.mark.line + 1), failure.msg));
    } catch (const std::bad_alloc&) {
        // Otherwise whoever asked for the file would be named as the one at fault.
        throw ContentError(
            fmt::format("{}:{}: too large to hold in memory", fileName, builder.line));
    }
    return std::move(builder.root);
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail(IsNull() ? "a value is missing" : "expected a single value");
    return _text;
}

// Text checks that this is a scalar, so the later lines may use _text directly. The special
// spellings must match exactly.
double Node::Number() const {
    if (Text() == ".inf") return kInfinity;
    if (_text == "-.inf") return -kInfinity;
    if (_text == ".nan") return kNaN;
    const auto number = ParseNumber(_text);
    if (!number) Fail(fmt::format("'{}' is not a number", _text));
    return *number;
}

long long Node::Integer() const {
    const auto number = ParseInteger(Text());
    if (!number) Fail(fmt::format("'{}' is not a whole number", _text));
    return *number;
}

// With a 32-bit int, 3000000000 is a whole number for Integer but fails here.
int Node::Int() const {
    const long long number = Integer();
    if (!std::in_range<int>(number)) Fail(fmt::format("{} is out of range", number));
    return static_cast<int>(number);
}

// Only these two spellings count; "yes" and "True" fail.
bool Node::Bool() const {
    if (Text() != "true" && _text != "false")
        Fail(fmt::format("'{}' is neither true nor false", _text));
    return _text == "true";
}

// Maps pass too and give their values; only a scalar is refused. Callers that need a real list
// must check the kind.
const std::vector<Node>& Node::Items() const {
    if (IsScalar()) Fail("expected a list");
    return _children;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return _children;
}

Node Node::KeyNode() const {
    Node key;
    key._kind = Kind::Scalar;
    key._text = _key;
    key._line = _line;
    key._file = _file;
    return key;
}

// Searches the entries one by one. On a scalar or a list it throws through Entries and does not
// return null; on a null node it returns null.
const Node* Node::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Node::_key);
    return found == _children.end() ? nullptr : &*found;
}

const Node& Node::operator[](std::string_view key) const {
    const Node* found = Find(key);
    if (!found) Fail(fmt::format("'{}' is missing", key));
    return *found;
}

const Node& Node::operator[](int index) const {
    // The comparison works across signed and unsigned types. Items also refuses a scalar before
    // _children is used.
    if (index < 0 || std::cmp_greater_equal(index, Items().size()))
        Fail(fmt::format("expected at least {} items", index + 1));
    return _children[index];
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::count(keys, entry._key) == 0) {
            entry.Fail(
                fmt::format("unknown key '{}'; known are: {}", entry._key, fmt::join(keys, ", ")));
        }
    }
}

// Removes keys of this level only; nested maps keep theirs. The result is a separate copy, so
// pointers into it end with it.
Node Node::Without(std::initializer_list<std::string_view> keys) const {
    Node rest = *this;
    std::erase_if(rest._children,
                  [keys](const Node& entry) { return std::ranges::count(keys, entry._key) > 0; });
    return rest;
}

std::string Node::Where() const {
    return fmt::format("{}:{}", _file ? *_file : "?", _line);
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

}  // namespace Engine
