/*
 * Parses the bytes front to back in the constructor, into a table of objects by id and a table of
 * class descriptions by the id of the object that first carried each. TakeRecord handles one
 * record and TakeValues the values inside it; they call each other for records nested in place.
 * References stay bare ids until Get looks them up, as a target may come later than its reference.
 * Names and texts are views into the caller's bytes, which must outlive the Stream.
 */
#include "engine/serial/nrbf_stream.h"

#include <algorithm>
#include <cstring>

#include "engine/serial/nrbf.h"

namespace Engine::Nrbf {
namespace {

/// In bytes of memory, of the records taken apart and then of the objects built from them.
constexpr std::size_t kBaseAllowance = 1 << 20, kAllowancePerByte = 16;

}  // namespace

const Stream::Value* Stream::Object::Find(std::string_view member) const {
    // Meant for instances, as texts and arrays have no `type` to search. Values run parallel to
    // the member names, so one index serves both.
    const auto found = std::ranges::find(type->memberNames, member);
    return found == type->memberNames.end() ? nullptr : &values[found - type->memberNames.begin()];
}

Stream::Stream(std::span<const std::uint8_t> bytes)
    : _rest(bytes), _allowance(kBaseAllowance + kAllowancePerByte * bytes.size()) {
    if (Take<Record>() != Record::Header) throw NrbfError("not an object stream");
    // Only the id is known yet. If no such object turns up, Get throws when the root is used.
    _root = ObjectId{Take<std::int32_t>()};
    Take<std::int32_t>();
    if (Take<std::int32_t>() != 1 || Take<std::int32_t>() != 0)
        throw NrbfError("an unknown version of the format");
    // The returned values can be dropped, since TakeRecord files the objects under their ids.
    // Bytes after End are not read; without an End the bytes run out and that throws.
    for (Record record; (record = NextRecord()) != Record::End;) TakeRecord(record, 0);
}

bool Stream::Is(const Value& value, Object::Kind kind) const {
    // A value that is no id and an id without an object both give false, so Get reports a dangling
    // reference as a wrong kind.
    const ObjectId* id = std::get_if<ObjectId>(&value);
    const auto found = id ? _objects.find(id->id) : _objects.end();
    return found != _objects.end() && found->second.kind == kind;
}

const Stream::Object& Stream::Get(const Value& value, Object::Kind kind) const {
    if (!Is(value, kind)) throw NrbfError("a member holds the wrong kind of value");
    return _objects.at(std::get<ObjectId>(value).id);
}

void Stream::Spend(std::size_t count, std::size_t each) {
    // Divided rather than multiplied: a count of 2^60 would wrap the product round to nothing.
    if (each != 0 && count > _allowance / each)
        throw NrbfError("the stream describes far more than it holds");
    _allowance -= count * each;
}

std::string_view Stream::TakeBytes(std::size_t count) {
    if (count > _rest.size()) throw NrbfError("the stream ends too soon");
    const std::string_view bytes(reinterpret_cast<const char*>(_rest.data()), count);
    _rest = _rest.subspan(count);
    return bytes;
}

template <class T>
T Stream::Take() {
    T value;
    // Copied because numbers in the stream are not aligned. The bytes are taken in the machine's
    // order, which must be little-endian to match the format.
    std::memcpy(&value, TakeBytes(sizeof(T)).data(), sizeof(T));
    return value;
}

std::string_view Stream::TakeText() {
    std::size_t length = 0;
    // Seven bits to a byte, lowest first, with the top bit set while more follow: 0xAC 0x02 is 44
    // + (2 << 7) = 300. Five bytes are the most allowed.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = Take<std::uint8_t>();
        length |= std::size_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return TakeBytes(length);
    }
    throw NrbfError("a text's length is malformed");
}

std::size_t Stream::TakeCount() {
    const auto count = Take<std::int32_t>();
    if (count < 0) throw NrbfError("a count is negative");
    return static_cast<std::size_t>(count);
}

Stream::Value Stream::TakePrimitive(Primitive primitive) {
    switch (primitive) {
        case Primitive::Boolean:
        case Primitive::Byte: return std::int64_t{Take<std::uint8_t>()};
        case Primitive::SByte: return std::int64_t{Take<std::int8_t>()};
        case Primitive::Int16: return std::int64_t{Take<std::int16_t>()};
        case Primitive::UInt16: return std::int64_t{Take<std::uint16_t>()};
        case Primitive::Int32: return std::int64_t{Take<std::int32_t>()};
        case Primitive::UInt32: return std::int64_t{Take<std::uint32_t>()};
        // An unsigned number of 2^63 or more keeps its bits but becomes negative here.
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::TimeSpan: return Take<std::int64_t>();
        case Primitive::DateTime: return Take<std::int64_t>() & (kUtcMark - 1);
        case Primitive::Single: return double{Take<float>()};
        case Primitive::Double: return Take<double>();
        // No field of ours has these two types; they are read only to get past them.
        case Primitive::Decimal: TakeText(); return {};
        case Primitive::Char: {
            // The character is in UTF-8, and its first byte tells how many follow: two after 0xE2,
            // one after 0xC3, none after 0x41.
            const auto lead = Take<std::uint8_t>();
            TakeBytes(lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0);
            return {};
        }
    }
    throw NrbfError("an unknown kind of number");
}

// Must take exactly the bytes that the kind carries, or all later reads are out of step. Class
// names and library ids are dropped, since an object's own record names its class.
void Stream::TakeDetails(Declaration& declaration) {
    const Declared kind = declaration.kind;
    // Take accepts any byte as an enum value, so the range is checked here.
    if (kind > Declared::PrimitiveArray) throw NrbfError("an unknown kind of member");
    if (kind == Declared::Primitive || kind == Declared::PrimitiveArray)
        declaration.primitive = Take<Primitive>();
    if (kind == Declared::SystemClass || kind == Declared::Class) TakeText();
    if (kind == Declared::Class) Take<std::int32_t>();
}

std::shared_ptr<const Stream::Class> Stream::TakeClass(Record record) {
    if (record == Record::ClassWithId) {
        // This is the id of the earlier object that carried the description; TakeRecord has
        // already read the new object's own.
        const auto known = _classes.find(Take<std::int32_t>());
        if (known == _classes.end()) throw NrbfError("an object's class was never described");
        return known->second;
    }
    const auto type = std::make_shared<Class>(TakeText());
    const std::size_t count = TakeCount();
    // Charged before the lists grow, as the count is only the stream's word.
    Spend(count, sizeof(std::string_view) + sizeof(Declaration));
    for (std::size_t i = 0; i < count; ++i) type->memberNames.push_back(TakeText());
    // Without member types every value is a record of its own.
    const bool hasTypes = record == Record::SystemClass || record == Record::Class;
    // The kinds of all members come before the details of the first, hence separate loops.
    for (std::size_t i = 0; i < count; ++i)
        type->declarations.push_back({hasTypes ? Take<Declared>() : Declared::Object});
    if (hasTypes) {
        for (Declaration& declaration : type->declarations) TakeDetails(declaration);
    }
    if (record == Record::Class || record == Record::UntypedClass) Take<std::int32_t>();
    return type;
}

Stream::Object Stream::TakeArray(Record record, int depth) {
    Object array{Object::Kind::Array};
    Declaration element;
    std::size_t count = 0;
    if (record == Record::Array) {
        const auto shape = Take<ArrayShape>();
        const std::size_t rank = TakeCount();
        if (shape > ArrayShape::Rectangular || rank < 1 || rank > 2)
            throw NrbfError("an array has a shape that we never store");
        count = TakeCount();
        // With 3 rows and 4 columns, the count becomes 12 and `columns` 4. Both factors are below
        // 2^31, so the product fits in 64 bits.
        if (rank == 2) count *= array.columns = TakeCount();
        element.kind = Take<Declared>();
    } else {
        count = TakeCount();
        // Object and string arrays keep the default declaration, by which each element is a
        // record.
        if (record == Record::PrimitiveArray) element.kind = Declared::Primitive;
    }
    TakeDetails(element);
    TakeValues(array.values, count, {&element, 1}, depth);
    return array;
}

/// An array has one declaration for all its elements.
void Stream::TakeValues(std::vector<Value>& values, std::size_t count,
                        std::span<const Declaration> declarations, int depth) {
    Spend(count, sizeof(Value));
    values.reserve(count);
    while (values.size() < count) {
        // A class without members has no declarations, but then the count is 0 and the loop does
        // not run.
        const Declaration& declaration =
            declarations[std::min(values.size(), declarations.size() - 1)];
        if (declaration.kind == Declared::Primitive) {
            values.push_back(TakePrimitive(declaration.primitive));
        } else if (const Record record = NextRecord();
                   record == Record::FewNulls || record == Record::ManyNulls) {
            const std::size_t nulls =
                record == Record::FewNulls ? Take<std::uint8_t>() : TakeCount();
            if (nulls > count - values.size()) throw NrbfError("a run of nulls passes the end");
            // The added values are monostates, which is to say nulls. One run record can thus fill
            // several places.
            values.resize(values.size() + nulls);
        } else {
            values.push_back(TakeRecord(record, depth + 1));
        }
    }
}

/// Passes over libraries: classes are known by name alone, whichever build wrote them.
Record Stream::NextRecord() {
    for (;;) {
        const auto record = Take<Record>();
        if (record != Record::Library) return record;
        Take<std::int32_t>();
        TakeText();
    }
}

Stream::Value Stream::TakeRecord(Record record, int depth) {
    if (depth > kDeepestNesting) throw NrbfError("the stream is nested too deeply");
    // Nulls and typed primitives carry no id, so they are dealt with before one is read.
    if (record == Record::Null) return {};
    if (record == Record::TypedPrimitive) return TakePrimitive(Take<Primitive>());
    const ObjectId id{Take<std::int32_t>()};
    Object object{Object::Kind::Instance};
    switch (record) {
        // Not looked up yet: the object may still be to come.
        case Record::Reference: return id;
        case Record::String: object = {Object::Kind::Text, nullptr, TakeText()}; break;
        case Record::ClassWithId:
        case Record::UntypedSystemClass:
        case Record::UntypedClass:
        case Record::SystemClass:
        case Record::Class:
            object.type = TakeClass(record);
            // Filed before the values are read, because an object nested among them may already
            // use this description.
            if (record != Record::ClassWithId) _classes[id.id] = object.type;
            TakeValues(object.values, object.type->declarations.size(), object.type->declarations,
                       depth);
            break;
        case Record::Array:
        case Record::PrimitiveArray:
        case Record::ObjectArray:
        case Record::StringArray: object = TakeArray(record, depth); break;
        default: throw NrbfError("a record of a kind that we never store");
    }
    // The two pointers allow for what the table itself needs for an entry.
    Spend(sizeof(Object) + 2 * sizeof(void*));
    if (!_objects.emplace(id.id, std::move(object)).second)
        throw NrbfError("two objects have one id");
    return id;
}

}  // namespace Engine::Nrbf
