/*
 * Converts values to JSON and back by walking the type table: Write and Read each switch on the
 * kind of a type and call themselves for fields, elements and targets. WriteJson builds a whole
 * document before turning it into text, and ReadJson parses the whole text before filling an
 * existing value in place. Nesting is bounded in both directions, while writing and while parsing.
 * Errors of the JSON library on reading leave as `JsonError`.
 */
#include "engine/serial/json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/text/strings.h"

namespace Engine {
namespace {

using Describing::As;
/// Written in the order of the fields. What is read is looked up by key instead: an ordered object
/// looks through all the keys before it for each one that it takes in.
using Json = nlohmann::ordered_json;
using Parsed = nlohmann::json;

constexpr int kDeepestNesting = 64;

// Asked by both directions, so a field left out of the text is also not taken from it when its key
// turns up there.
bool IsMapped(const FieldInfo& field) {
    const TypeKind kind = field.type->kind;
    return !(field.flags & (kPrivate | kProperty)) && kind != TypeKind::Event &&
           kind != TypeKind::Ref;
}

// JSON keys are strings, so an integer key 5 becomes "5"; ReadMap turns it back.
std::string KeyText(const TypeInfo& type, const void* key) {
    return type.kind == TypeKind::String ? As<std::string>(key)
                                         : std::to_string(type.ReadInteger(key));
}

Json Write(const TypeInfo& type, const void* value, int depth) {
    // Pointers may form a cycle, which would recurse without end; the bound turns that into an
    // error. The outermost value has depth 0, so depth 64 still passes and 65 throws.
    if (depth > kDeepestNesting) throw JsonError("the value is nested too deeply");
    const auto inner = [depth](const TypeInfo& innerType, const void* innerValue) {
        return Write(innerType, innerValue, depth + 1);
    };
    Json json =
        type.kind == TypeKind::List || type.kind == TypeKind::Grid ? Json::array() : Json::object();
    switch (type.kind) {
        case TypeKind::Bool: return As<bool>(value);
        case TypeKind::UInt64: return As<std::uint64_t>(value);
        // By way of its shortest decimal form, so that 0.1f is written as 0.1.
        case TypeKind::Float: return ParseNumber(fmt::format("{}", As<float>(value))).value_or(0);
        case TypeKind::Double: return As<double>(value);
        case TypeKind::String: return As<std::string>(value);
        case TypeKind::DateTime: return As<DateTime>(value).ticks;
        case TypeKind::Optional:
            return type.count(value) ? inner(*type.element, type.at(value, 0)) : Json();
        // The target is written out in place, as its declared class. Two pointers to one object
        // therefore give two copies in the text, and two objects when read back.
        case TypeKind::Shared: {
            const auto target = type.getShared(value);
            return target ? inner(*type.element, target.get()) : Json();
        }
        case TypeKind::Class:
            type.ForEachField(value, [&](const FieldInfo& field, void* member) {
                if (IsMapped(field)) json[field.name] = inner(*field.type, member);
            });
            return json;
        case TypeKind::List:
        case TypeKind::Grid:
            for (std::size_t i = 0; i < type.count(value); ++i)
                json.push_back(inner(*type.element, type.at(value, i)));
            return json;
        case TypeKind::Map: {
            // The keys are distinct already, so each is added without looking for it among those
            // before it, which for an ordered object is a walk through all of them.
            auto& entries =
                static_cast<Json::object_t::Container&>(json.get_ref<Json::object_t&>());
            entries.reserve(type.count(value));
            type.forEachEntry(value, [&](const void* key, void* element) {
                entries.emplace_back(KeyText(*type.key, key), inner(*type.element, element));
            });
            return json;
        }
        default:
            // Integer kinds without a case of their own end here, enumerations among them.
            if (!type.IsInteger()) throw JsonError("a field's type cannot be written as JSON");
            return type.ReadInteger(value);
    }
}

// Declared ahead because ReadMap and Read call each other.
void Read(const Parsed& json, const TypeInfo& type, void* value);

void ReadInteger(const Parsed& json, const TypeInfo& type, void* value) {
    // A number with a fraction is cut, 2.9 to 2. Converting a double that does not fit 64 bits is
    // undefined, so its size is tested first; 9e18 lies just below the limit of about 9.22e18. The
    // negated comparison would refuse a NaN as well.
    if (json.is_number_float() && !(std::abs(json.get<double>()) < 9e18))
        throw JsonError("a number is out of range");
    // The second check is for the field's own type, which may be narrower than 64 bits.
    if (!type.WriteInteger(value, json.get<std::int64_t>()))
        throw JsonError("a number is out of range");
}

void ReadMap(const Parsed& json, const TypeInfo& type, void* map) {
    // Emptied first, so that entries the map held by default do not mix with those read.
    type.reset(map, 0);
    for (const auto& [name, member] : json.get_ref<const Parsed::object_t&>()) {
        const std::shared_ptr<void> key = type.key->create();
        // A string key is taken as it stands. Any other is parsed as JSON of its own, "5" to the
        // number 5, and a name that does not parse fails the whole read.
        Read(type.key->kind == TypeKind::String ? Parsed(name) : Parsed::parse(name), *type.key,
             key.get());
        Read(member, *type.element, type.insert(map, key.get()));
    }
}

void Read(const Parsed& json, const TypeInfo& type, void* value) {
    // Null empties an optional or a pointer; a value of any other kind keeps what it has.
    if (json.is_null()) {
        if (type.kind == TypeKind::Optional) type.reset(value, 0);
        if (type.kind == TypeKind::Shared) type.setShared(value, nullptr);
        return;
    }
    switch (type.kind) {
        case TypeKind::Bool:
            // Numbers are accepted too: 0 is false and any other true. Anything else that is not a
            // boolean makes `get` throw.
            As<bool>(value) = json.is_number() ? json != 0 : json.get<bool>();
            break;
        case TypeKind::Float: As<float>(value) = json.get<float>(); break;
        case TypeKind::Double: As<double>(value) = json.get<double>(); break;
        case TypeKind::String: As<std::string>(value) = json.get<std::string>(); break;
        case TypeKind::DateTime:
            ReadInteger(json, TypeOf<std::int64_t>(), &As<DateTime>(value).ticks);
            break;
        case TypeKind::Optional:
            type.reset(value, 1);
            Read(json, *type.element, type.at(value, 0));
            break;
        case TypeKind::Shared:
            if (!type.element->create) throw JsonError("a field's class cannot be made");
            // A new object replaces the old target instead of being read into it, so others that
            // share the old one see no change.
            type.setShared(value, type.element->create());
            Read(json, *type.element, type.getShared(value).get());
            break;
        case TypeKind::Class:
            if (!json.is_object()) throw JsonError("expected an object for " + type.name);
            type.ForEachField(value, [&json](const FieldInfo& field, void* member) {
                const auto found = json.find(field.name);
                if (IsMapped(field) && found != json.end()) Read(*found, *field.type, member);
            });
            break;
        case TypeKind::List: {
            const auto& items = json.get_ref<const Parsed::array_t&>();
            type.reset(value, items.size());
            // Bounded by both counts: a container that has fewer places than the text has items
            // takes the first ones, and the rest are ignored.
            for (std::size_t i = 0; i < std::min(items.size(), type.count(value)); ++i)
                Read(items[i], *type.element, type.at(value, i));
            break;
        }
        case TypeKind::Map: ReadMap(json, type, value); break;
        default:
            if (!type.IsInteger()) throw JsonError("a field's type cannot be read from JSON");
            ReadInteger(json, type, value);
    }
}

}  // namespace

std::string WriteJson(TypedValue value) {
    // A value passed by its base class is written with the fields of its real class. This is done
    // for the root alone; Write goes by declared types from there on.
    if (value.type->mostDerived) value = value.type->mostDerived(value.address);
    // Gives one line without spaces. Bytes that are not valid UTF-8 are replaced, where the
    // default would be to throw.
    return Write(*value.type, value.address, 0)
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(std::string_view text, TypedValue value) {
    // Checked during parsing, before Read recurses over the result. `JsonError` is not one of the
    // library's exceptions, so it passes the catch below unchanged; returning true keeps each
    // parsed value.
    const auto boundDepth = [](int depth, Parsed::parse_event_t, const Parsed&) {
        if (depth > kDeepestNesting) throw JsonError("the text is nested too deeply");
        return true;
    };
    try {
        // Bad syntax is found before the value is touched, but a wrong kind further in leaves the
        // fields read before it already changed.
        Read(Parsed::parse(text, boundDepth), *value.type, value.address);
    } catch (const Parsed::exception& failure) {
        throw JsonError(failure.what());
    }
}

}  // namespace Engine
