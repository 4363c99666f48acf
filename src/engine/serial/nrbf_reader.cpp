/*
 * Rebuilds engine objects from an object stream. The Stream takes all the bytes apart while the
 * Binder is constructed; binding then starts at the root and recurses through Bind, which picks a
 * handler by the kind of the target field. Pointers go through BindShared, which creates an object
 * once and remembers it, while classes held by value are filled in place by BindObject. Memory and
 * time are charged to the Stream's allowance along the way, and a stream that does not match the
 * classes raises NrbfError.
 */
#include <algorithm>
#include <map>

#include "engine/serial/nrbf.h"
#include "engine/serial/nrbf_stream.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

using namespace Nrbf;
using Describing::As;
using Kind = Stream::Object::Kind;

/// "Stage`1[[Item, Library, Version=1]]" as "Stage`1[[Item]]".
std::string WithoutLibraries(std::string_view name) {
    std::string plain;
    bool skipping = false;
    for (const char letter : name) {
        skipping = letter == ',' || (skipping && letter != ']');
        if (!skipping) plain += letter;
    }
    return plain;
}

// Gives a value what a stored null means: 0, empty text, a null pointer or no elements. A class
// held by value cannot be null, so its members and its list part are cleared one by one.
void Zero(TypedValue value) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        case TypeKind::Float: As<float>(value.address) = 0; break;
        case TypeKind::Double: As<double>(value.address) = 0; break;
        case TypeKind::String: As<std::string>(value.address).clear(); break;
        case TypeKind::DateTime: As<DateTime>(value.address) = {}; break;
        case TypeKind::Shared: type.setShared(value.address, nullptr); break;
        case TypeKind::Grid: type.reshape(value.address, 0, 0); break;
        case TypeKind::Optional:
        case TypeKind::List: type.reset(value.address, 0); break;
        case TypeKind::Class:
            for (const Member& member : MembersOf(value)) Zero(member.value);
            if (const TypedValue list = ListPartOf(value)) Zero(list);
            break;
        default:
            if (type.IsInteger()) type.WriteInteger(value.address, 0);
    }
}

/// Fills our classes from a stream's records.
class Binder {
public:
    Binder(std::span<const std::uint8_t> bytes, const NrbfLimits& limits)
        : _stream(bytes), _limits(limits) {}

    std::shared_ptr<void> BindRoot(const TypeInfo& type) {
        return BindShared(type, _stream.Root(), 0);
    }

private:
    // A whole number converts to whatever is asked for, but a real one only to a real type: 2.5
    // for an integer throws instead of losing its fraction. Nulls and object ids throw too.
    template <class Number>
    static Number NumberIn(const Stream::Value& value) {
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            return static_cast<Number>(*whole);
        const auto* real = std::get_if<double>(&value);
        if (!real || std::is_integral_v<Number>)
            throw NrbfError("a member is not the number that it should be");
        return static_cast<Number>(*real);
    }

    /// Also under a former name, and with the dots for "+" that earlier builds wrote.
    static bool IsStoredAs(const TypeInfo& type, std::string_view name) {
        return type.storedName == name || ReplaceAll(type.storedName, "+", ".") == name ||
               std::ranges::find(type.formerStoredNames, name) != type.formerStoredNames.end();
    }

    const TypeInfo& ClassOf(const Stream::Object& object, const TypeInfo& wanted) {
        // The wanted class is part of the key because the answer must derive from it. The
        // reference stays good, as a map does not move its entries.
        const TypeInfo*& known = _classes[{object.type.get(), &wanted}];
        if (known) return *known;
        // The search may pass over every type, so it is charged as time. Later objects with the
        // same description are answered from the map.
        _stream.Spend(AllTypes().size(), sizeof(void*));
        const std::string name = WithoutLibraries(object.type->name);
        for (const TypeInfo* type : AllTypes()) {
            if (type->create && type->DerivesFrom(wanted) && IsStoredAs(*type, name))
                return *(known = type);
        }
        throw NrbfError("the stream has an object that is not a " + wanted.name);
    }

    static const Stream::Value* Find(const Stream::Object& stored, const Member& member) {
        // The current name wins over former ones. Null tells BindObject to leave the member as it
        // was prepared.
        if (const Stream::Value* value = stored.Find(member.name)) return value;
        for (const std::string& former : member.formerNames) {
            if (const Stream::Value* value = stored.Find(former)) return value;
        }
        return nullptr;
    }

    std::shared_ptr<void> BindShared(const TypeInfo& wanted, const Stream::Value& value,
                                     int depth) {
        const Stream::Object& stored = _stream.Get(value, Kind::Instance);
        const TypeInfo& type = ClassOf(stored, wanted);
        // Known before it is filled, so that a cycle comes back to the same object.
        auto [known, isNew] = _shared.try_emplace({&stored, &type});
        if (isNew) {
            // Counts objects created, not references to them; classes held by value are limited by
            // the allowance alone.
            if (++_objectCount > _limits.mostObjects)
                throw NrbfError("the stream holds more objects than it may");
            _stream.Spend(type.size);
            known->second = type.create();
        }
        const std::shared_ptr<void> object = known->second;
        if (isNew) BindObject({object.get(), &type}, stored, depth);
        // Shares ownership of the whole object but points at its `wanted` part, which may lie at
        // another address.
        return {object, type.CastTo(wanted, object.get())};
    }

    void BindObject(TypedValue object, const Stream::Object& stored, int depth) {
        const std::vector<Member> members = MembersOf(object);
        _stream.Spend(members.size(), sizeof(Member));
        // Clearing comes before the hooks so that a hook can set defaults, and the hooks come
        // before the stored values so that those win. A member that the stream lacks ends with its
        // hook's value, or else cleared.
        for (const Member& member : members) Zero(member.value);
        RunBeforeRestore(object);
        for (const Member& member : members) {
            if (const Stream::Value* value = Find(stored, member))
                Bind(member.value, *value, depth + 1);
        }
        if (const TypedValue list = ListPartOf(object))
            BindList(list, stored, list.type == object.type ? "" : "List`1+", depth);
    }

    static void RunBeforeRestore(TypedValue object) {
        // The base goes first, as with constructors, so a derived hook can replace what its base
        // has set.
        if (object.type->base)
            RunBeforeRestore({object.type->toBase(object.address), object.type->base});
        if (object.type->beforeRestore) object.type->beforeRestore(object.address);
    }

    void BindList(TypedValue list, const Stream::Object& stored, const std::string& prefix,
                  int depth) {
        const Stream::Value *items = stored.Find(prefix + "_items"),
                            *size = stored.Find(prefix + "_size");
        if (!items || !size) throw NrbfError("an object is not the list that it should be");
        const std::span elements = _stream.Get(*items, Kind::Array).values;
        // The store may have spare places: with a size of 5 and 8 items, the last 3 are ignored. A
        // negative size becomes a huge unsigned count and fails the check below.
        const auto count = NumberIn<std::uint64_t>(*size);
        if (count > elements.size()) throw NrbfError("a list is longer than its store");
        BindElements(list, elements.first(count), depth);
    }

    void BindElements(TypedValue list, std::span<const Stream::Value> elements, int depth) {
        const TypeInfo& type = *list.type;
        // Charged before `reset` makes room for the elements.
        _stream.Spend(elements.size(), type.element->size);
        if (type.kind != TypeKind::Grid) type.reset(list.address, elements.size());
        // The target may have fewer places than the stream has elements; the surplus is dropped.
        for (std::size_t i = 0; i < std::min(elements.size(), type.count(list.address)); ++i) {
            Bind({type.at(list.address, i), type.element}, elements[i], depth + 1);
        }
    }

    void BindSequence(TypedValue list, const Stream::Value& value, int depth) {
        // A list may be stored as a list object or as a bare array, a grid only as an array.
        if (list.type->kind == TypeKind::List && !_stream.Is(value, Kind::Array)) {
            return BindList(list, _stream.Get(value, Kind::Instance), "", depth);
        }
        const Stream::Object& array = _stream.Get(value, Kind::Array);
        if (list.type->kind == TypeKind::Grid) {
            // The rows follow from the total: 12 values in 4 columns make 3 rows. An array without
            // columns leaves the grid empty.
            list.type->reshape(list.address,
                               array.columns ? array.values.size() / array.columns : 0,
                               array.columns);
        }
        BindElements(list, array.values, depth);
    }

    void BindInteger(TypedValue target, const Stream::Value& value) {
        // An enum may come as a plain number or as an object of its own with the number in
        // "value__", which is how the writer stores it.
        const bool isBoxed =
            target.type->kind == TypeKind::Enum && _stream.Is(value, Kind::Instance);
        const Stream::Value* number =
            isBoxed ? _stream.Get(value, Kind::Instance).Find("value__") : &value;
        if (!number || !target.type->IsInteger() ||
            !target.type->WriteInteger(target.address, NumberIn<std::int64_t>(*number))) {
            throw NrbfError("a member does not fit its field");
        }
    }

    void Bind(TypedValue target, const Stream::Value& value, int depth) {
        // Cycles through pointers end in _shared, but a class held by value is filled anew at each
        // visit. If the elements of its list lead back to it, this limit is what ends the
        // recursion.
        if (depth > kDeepestNesting) throw NrbfError("the stream is nested too deeply");
        if (std::holds_alternative<std::monostate>(value)) return Zero(target);
        const TypeInfo& type = *target.type;
        switch (type.kind) {
            case TypeKind::Float: As<float>(target.address) = NumberIn<float>(value); break;
            case TypeKind::Double: As<double>(target.address) = NumberIn<double>(value); break;
            case TypeKind::DateTime:
                // Keeps the low 62 bits. Declared dates arrive masked already, so this matters for
                // ticks stored as a plain Int64.
                As<DateTime>(target.address) = {NumberIn<std::int64_t>(value) & (kUtcMark - 1)};
                break;
            case TypeKind::String: {
                const std::string_view text = _stream.Get(value, Kind::Text).text;
                // Charged for each copy, since many members can refer to one text.
                _stream.Spend(text.size());
                As<std::string>(target.address) = text;
                break;
            }
            case TypeKind::Optional:
                type.reset(target.address, 1);
                // Null was handled above, so there is a value to hold. The depth stays the same
                // because an optional is no level of its own in the stream.
                Bind({type.at(target.address, 0), type.element}, value, depth);
                break;
            case TypeKind::Shared:
                type.setShared(target.address, BindShared(*type.element, value, depth));
                break;
            case TypeKind::Class:
                BindObject(target, _stream.Get(value, Kind::Instance), depth);
                break;
            case TypeKind::Grid:
            case TypeKind::List: BindSequence(target, value, depth); break;
            default: BindInteger(target, value); break;
        }
    }

    Stream _stream;
    const NrbfLimits _limits;
    std::size_t _objectCount = 0;
    std::map<std::pair<const Stream::Class*, const TypeInfo*>, const TypeInfo*> _classes;
    // The class is in the key too, so one record bound as two different classes gives two objects.
    std::map<std::pair<const Stream::Object*, const TypeInfo*>, std::shared_ptr<void>> _shared;
};

}  // namespace

std::shared_ptr<void> ReadNrbf(std::span<const std::uint8_t> bytes, const TypeInfo& type,
                               const NrbfLimits& limits) {
    // Texts are copied into the objects, so the result does not need `bytes` after the call.
    return Binder(bytes, limits).BindRoot(type);
}

}  // namespace Engine
