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

bool IsPublic(const FieldInfo& field) {
    return !(field.flags & (kPrivate | kProperty));
}

Member MemberFor(const FieldInfo& field, TypedValue owner, const std::string& prefix = {}) {
    const std::string name =
        field.flags & kProperty ? "<" + field.name + ">k__BackingField" : field.name;
    return {prefix + name, {field.In(owner.address), field.type}, field.flags};
}

std::string ShortName(const TypeInfo& type) {
    const std::string plain = type.storedName.substr(0, type.storedName.find('['));
    return plain.substr(plain.find_last_of(".+") + 1);
}

}  // namespace

std::vector<Member> MembersOf(TypedValue object) {
    std::vector<Member> members;
    for (TypedValue part = object; part; part = BaseOf(part)) {
        for (const FieldInfo& field : part.type->fields) {
            const bool isVisible = part.type == object.type || IsPublic(field) ||
                                   (field.flags & kProtected) == kProtected;
            if (IsSaved(field) && isVisible) members.push_back(MemberFor(field, part));
        }
    }
    for (TypedValue part = BaseOf(object); part; part = BaseOf(part)) {
        for (const FieldInfo& field : part.type->fields) {
            if (IsSaved(field) && !IsPublic(field))
                members.push_back(MemberFor(field, part, ShortName(*part.type) + "+"));
        }
    }
    return members;
}

TypedValue ListPartOf(TypedValue object) {
    while (object && object.type->kind != TypeKind::List) object = BaseOf(object);
    return object;
}

}  // namespace Engine::Nrbf
