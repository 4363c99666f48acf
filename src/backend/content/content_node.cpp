#include "backend/content/content_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <new>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "backend/core/text.h"

namespace Backend {

namespace fs = std::filesystem;

/// Values, and bytes of text, that one file may hold once its aliases are copied out. The parser
/// shares what an alias names, but each copy here is a node of its own, and a dozen lines of
/// aliases of aliases, or a few thousand aliases of one long text, would otherwise ask for
/// gigabytes.
constexpr std::size_t kMostValues = 1'000'000;
constexpr std::size_t kMostBytes = std::size_t{64} << 20;
/// Of a key quoted in a message: a key may be as long as the file.
constexpr std::size_t kMostKeyQuoted = 80;

struct ContentParser {
    /// `keyLine` is the line of the nearest key above, which is where a copy was asked for: the
    /// parser gives the copy of an alias the place of what it names.
    ContentNode Convert(const YAML::Node& source, int keyLine, std::string key = {}) {
        line = keyLine + 1;
        const auto fail = [&](std::string_view problem) {
            throw ContentError(fmt::format("{}:{}: {}", file, keyLine + 1, problem));
        };
        // The parser lets an alias name the collection that it is written in.
        if (std::ranges::any_of(within, [&](const YAML::Node& outer) { return outer.is(source); }))
            fail("an alias is inside its own anchor");
        if (++values > kMostValues)
            fail(fmt::format("aliases expand to more than {} values", kMostValues));
        // Counted before the text is copied, which is what would run out of memory.
        bytes += key.size() + (source.IsScalar() ? source.Scalar().size() : 0);
        if (bytes > kMostBytes)
            fail(fmt::format("aliases expand to more than {} MB of text", kMostBytes >> 20));
        ContentNode node;
        node._where = fmt::format("{}:{}", file, source.Mark().line + 1);
        node._key = std::move(key);
        node._present = true;
        node._isScalar = source.IsScalar();
        if (source.IsScalar()) node._scalar = source.Scalar();
        within.push_back(source);
        Keys keys;
        for (const auto& child : source) {
            Append(node, keys,
                   source.IsMap()
                       ? Convert(child.second, child.first.Mark().line, child.first.Scalar())
                       : Convert(child, keyLine));
        }
        within.pop_back();
        return node;
    }

    static ContentNode* Find(ContentNode& parent, const std::string& key) {
        const auto found = std::ranges::find(parent._children, key, &ContentNode::_key);
        return found == parent._children.end() ? nullptr : &*found;
    }

    /// The keys of a mapping's children, so that each new one is checked in constant time: a
    /// mapping may have many thousands, and be copied by as many aliases.
    using Keys = std::unordered_set<std::string>;

    static Keys KeysOf(const ContentNode& parent) {
        Keys keys;
        for (const ContentNode& child : parent._children) keys.insert(child._key);
        return keys;
    }

    static void Append(ContentNode& parent, Keys& keys, ContentNode child) {
        if (!child._key.empty() && !keys.insert(child._key).second)
            child.Fail(fmt::format("'{}' is given twice", Abridged(child._key, kMostKeyQuoted)));
        parent._children.push_back(std::move(child));
    }

    void JoinInto(ContentNode& root) {
        ContentNode sections;
        try {
            const YAML::Node document = YAML::LoadFile(file);
            sections = Convert(document, document.Mark().line);
        } catch (const YAML::Exception& error) {
            throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
        } catch (const std::bad_alloc&) {
            throw ContentError(fmt::format("{}:{}: too large to hold in memory", file, line));
        }
        Keys sectionKeys = KeysOf(root);
        for (ContentNode& section : sections._children) {
            ContentNode* earlier = Find(root, section._key);
            if (!earlier || earlier->_isScalar) {
                Append(root, sectionKeys, std::move(section));
                continue;
            }
            Keys entryKeys = KeysOf(*earlier);
            for (ContentNode& entry : section._children)
                Append(*earlier, entryKeys, std::move(entry));
        }
    }

    std::string file;
    /// The collections that the node being converted is in, how many values and bytes of text
    /// have been made, and the line of the key that was converted last.
    std::vector<YAML::Node> within = {};
    std::size_t values = 0, bytes = 0;
    int line = 1;
};

namespace {

template <class Number>
bool Parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

ContentNode ContentNode::LoadFolder(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw ContentError("There is no content folder " + folder.string());
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    ContentNode root;
    root._present = true;
    for (const fs::path& file : files) ContentParser{file.string()}.JoinInto(root);
    return root;
}

const ContentNode& ContentNode::operator[](std::string_view key) const {
    static const ContentNode absent;
    const auto found = std::ranges::find(_children, key, &ContentNode::_key);
    if (found == _children.end()) return absent;
    found->_read = true;
    return *found;
}

const ContentNode& ContentNode::Required(std::string_view key) const {
    if (!(*this)[key]) Fail(fmt::format("'{}' is missing", key));
    return (*this)[key];
}

const std::vector<ContentNode>& ContentNode::Children() const {
    if (_isScalar) Fail("a list or a mapping is expected");
    for (const ContentNode& child : _children) child._read = true;
    return _children;
}

std::string ContentNode::Text(std::string fallback) const {
    if (!_present) return fallback;
    if (!_isScalar) Fail("a single value is expected");
    return _scalar;
}

int32_t ContentNode::Integer(int32_t fallback) const {
    if (_present && !Parse(Text(), fallback)) Fail("'" + _scalar + "' is not a whole number");
    return fallback;
}

int32_t ContentNode::Count(int32_t fallback, int32_t least) const {
    if (_present && Integer() < least) Fail(fmt::format("{} is less than {}", _scalar, least));
    return Integer(fallback);
}

double ContentNode::Real(double fallback) const {
    if (_present && !(Parse(Text(), fallback) && std::isfinite(fallback) && fallback >= 0)) {
        Fail("'" + _scalar + "' is not a number from 0 upwards");
    }
    return fallback;
}

int32_t ContentNode::Duration(int32_t fallback) const {
    if (!_present) return fallback;
    constexpr std::string_view kUnits = "smhd";
    constexpr int32_t kUnitSeconds[] = {1, 60, 3600, 86'400};

    std::string digits = Text();
    const size_t unit = digits.empty() ? kUnits.npos : kUnits.find(digits.back());
    if (unit != kUnits.npos) digits.pop_back();
    const int32_t scale = unit == kUnits.npos ? 1 : kUnitSeconds[unit];
    int32_t count = 0;
    if (!Parse(digits, count) || count < 0 || count > std::numeric_limits<int32_t>::max() / scale) {
        Fail("'" + _scalar + "' is not a duration such as 90s, 15m, 8h or 2d");
    }
    return count * scale;
}

int64_t ContentNode::Time(int64_t fallback) const {
    using namespace std::chrono;
    if (!_present) return fallback;
    int y = 0, m = 0, d = 0, hour = 0, minute = 0;
    const int fields =
        std::sscanf(Text().c_str(), "%4d-%2d-%2d %2d:%2d", &y, &m, &d, &hour, &minute);
    const year_month_day date = year(y) / m / d;
    if ((fields != 3 && fields != 5) || !date.ok())
        Fail("'" + _scalar + "' is not a time such as 2025-03-01 18:30");
    return seconds(sys_days(date) - sys_days(2001y / 1 / 1) + hours(hour) + minutes(minute))
        .count();
}

void ContentNode::Fail(const std::string& problem) const {
    throw ContentError(_where + ": " + problem);
}

void ContentNode::RejectUnknownFields() const {
    for (const ContentNode& child : _children) {
        if (!child._read) child.Fail("unknown field '" + child._key + "'");
        child.RejectUnknownFields();
    }
}

}  // namespace Backend
