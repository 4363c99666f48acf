/*
 * Turns a described object into the flat list of named values that the stream stores for it. Small
 * predicates read a field's flags, BaseOf steps from an object to its base part, and MembersOf
 * combines them in two walks up the chain of bases. Reader and writer both call MembersOf, so its
 * names and order decide what is written and what is found again.
 */
#include "engine/serial/nrbf_format.h"

namespace Engine::Nrbf {
namespace {

TypedValue BaseOf(TypedValue object) {
    return object.type->base ? TypedValue{object.type->toBase(object.address), object.type->base}
                             : TypedValue{};
}

bool IsSaved(const FieldInfo& field) {
    return !(field.flags & kNotSaved) && field.type->kind != TypeKind::Event &&
           field.type->kind != TypeKind::Ref;
}

// A property counts as hidden whatever its other flags, because what is stored is the field behind
// it.
bool IsPublic(const FieldInfo& field) {
    return !(field.flags & (kPrivate | kProperty));
}

std::string StoredName(const FieldInfo& field, const std::string& name) {
    return field.flags & kProperty ? "<" + name + ">k__BackingField" : name;
}

Member MemberFor(const FieldInfo& field, TypedValue owner, const std::string& prefix = {}) {
    Member member{
        prefix + StoredName(field, field.name), {field.In(owner.address), field.type}, field.flags};
    for (const std::string& former : field.formerNames)
        member.formerNames.push_back(prefix + StoredName(field, former));
    return member;
}

bool IsProtected(const FieldInfo& field) {
    return (field.flags & kProtected) == kProtected;
}

std::string ShortName(const TypeInfo& type) {
    // Cut at the bracket first, since type arguments have dots of their own:
    // "Game.Stage`1[[Game.Item]]" gives "Stage`1". With no dot or plus, npos + 1 wraps to 0 and
    // the whole name is kept.
    const std::string plain = type.storedName.substr(0, type.storedName.find('['));
    return plain.substr(plain.find_last_of(".+") + 1);
}

}  // namespace

std::vector<Member> MembersOf(TypedValue object) {
    std::vector<Member> members;
    for (TypedValue part = object; part; part = BaseOf(part)) {
        for (const FieldInfo& field : part.type->fields) {
            const bool isVisible =
                part.type == object.type || IsPublic(field) || IsProtected(field);
            if (IsSaved(field) && isVisible) members.push_back(MemberFor(field, part));
        }
    }
    // A field from the first walk can come again here under a prefixed name, with the same
    // address.
    for (TypedValue part = BaseOf(object); part; part = BaseOf(part)) {
        const std::string prefix = ShortName(*part.type) + "+";
        for (const FieldInfo& field : part.type->fields) {
            if (IsSaved(field) && !IsPublic(field))
                members.push_back(MemberFor(field, part, prefix));
        }
        for (TypedValue above = BaseOf(part); above; above = BaseOf(above)) {
            for (const FieldInfo& field : above.type->fields) {
                if (IsSaved(field) && IsProtected(field))
                    members.push_back(MemberFor(field, above, prefix));
            }
        }
    }
    return members;
}

TypedValue ListPartOf(TypedValue object) {
    while (object && object.type->kind != TypeKind::List) object = BaseOf(object);
    return object;
}

}  // namespace Engine::Nrbf
