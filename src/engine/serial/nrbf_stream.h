#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/serial/nrbf_format.h"

namespace Engine::Nrbf {

/// An MS-NRBF stream taken apart into plain records, before any class of ours is involved. It
/// points into the bytes that it was made from.
class Stream {
public:
    struct ObjectId {
        std::int32_t id;
    };
    /// Null, a whole number or date, a real number, or an object.
    using Value = std::variant<std::monostate, std::int64_t, double, ObjectId>;

    struct Declaration {
        Declared kind = Declared::Object;
        Primitive primitive{};
    };
    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<Declaration> declarations;
    };
    struct Object {
        enum class Kind { Instance, Text, Array };

        /// Null if the instance has no such member.
        const Value* Find(std::string_view member) const;

        Kind kind;
        std::shared_ptr<const Class> type;
        std::string_view text;
        std::vector<Value> values;  ///< members or elements
        std::size_t columns = 0;    ///< of a rectangular array
    };

    /// Throws `NrbfError`.
    explicit Stream(std::span<const std::uint8_t> bytes);

    Value Root() const { return _root; }
    bool Is(const Value& value, Object::Kind kind) const;
    /// Throws unless the value names an object of this kind.
    const Object& Get(const Value& value, Object::Kind kind) const;

    /// Counts bytes of memory, and time in their stead, against an allowance that grows with the
    /// stream's size, so that a few hostile bytes cannot ask for much of either: `count` things
    /// of `each` bytes.
    void Spend(std::size_t count, std::size_t each = 1);

private:
    template <class T>
    T Take();
    std::string_view TakeBytes(std::size_t count);
    std::string_view TakeText();
    std::size_t TakeCount();
    Value TakePrimitive(Primitive primitive);
    void TakeDetails(Declaration& declaration);
    std::shared_ptr<const Class> TakeClass(Record record);
    Object TakeArray(Record record, int depth);
    void TakeValues(std::vector<Value>& values, std::size_t count,
                    std::span<const Declaration> declarations, int depth);
    Record NextRecord();
    Value TakeRecord(Record record, int depth);

    std::span<const std::uint8_t> _rest;
    std::size_t _allowance;
    std::unordered_map<std::int32_t, Object> _objects;
    std::unordered_map<std::int32_t, std::shared_ptr<const Class>> _classes;
    Value _root;
};

inline constexpr int kDeepestNesting = 64;

}  // namespace Engine::Nrbf
