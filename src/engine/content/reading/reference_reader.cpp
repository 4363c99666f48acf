/*
 * Resolves the text by which content points at objects, components and methods. ReadRef sets one
 * reference field, and ReadCalls adds calls to an event; both split the text at its colon, find an
 * object by path with FindTarget and a component on it with ComponentName. Paths that begin with .
 * or ~ start from the innermost ReferenceScope, so a caller must keep one alive while it reads
 * them.
 */
#include "engine/content/reading/reference_reader.h"

#include <fmt/format.h>

#include "engine/content/reading/asset_reader.h"
#include "engine/content/reading/value_reader.h"
#include "engine/content/resources.h"
#include "engine/scene/copier.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

// The innermost live scope. It is one global for all threads, so only one thread at a time may
// read references.
const ReferenceScope* gScope = nullptr;

/// "./Child:Type" as its two halves; either may be empty. "::" belongs to a type's name.
std::pair<std::string_view, std::string_view> SplitAtColon(std::string_view text) {
    // Only the first colon is looked at: "./Child:A::B" splits into "./Child" and "A::B", while
    // "A::B" stays whole as the first half.
    const std::size_t colon = text.find(':');
    if (colon == text.npos || text.substr(colon).starts_with("::")) return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

const ReferenceScope& ScopeOf(const Node& where) {
    if (!gScope || !gScope->object) where.Fail("there is no object here for a path to start from");
    return *gScope;
}

SceneObject& FindTarget(std::string_view path, const Node& where) {
    SceneObject* found = nullptr;
    if (path.starts_with('~')) {
        // "~/Door" becomes "./Door", looked up from the root of the tree.
        found = ScopeOf(where).root->Find("." + std::string(path.substr(1)));
    } else if (path.starts_with('.')) {
        found = ScopeOf(where).object->Find(path);
    } else {
        ReportAt(where, [&] { found = Resources::LoadTemplate(path); });
        if (!found)
            where.Fail(fmt::format("there is no template '{}' (a path begins with . or ~)", path));
    }
    if (!found) where.Fail(fmt::format("'{}' leads to no object", path));
    return *found;
}

/// The target of "Type.Method", "path:Type.Method" or "path:Method".
Tracked& FindCallTarget(std::string_view path, std::string_view typeName, const Node& where) {
    SceneObject& start = path.empty() ? *ScopeOf(where).object : FindTarget(path, where);
    if (typeName.empty()) return start;
    const ComponentName name = ComponentName::Parse(typeName, where);
    // Without a path the search climbs from the current object through its parents; with one, only
    // the named object is tried.
    for (SceneObject* object = &start; object; object = path.empty() ? object->Parent() : nullptr) {
        if (Component* component = name.FindOn(*object)) return *component;
    }
    where.Fail(fmt::format("there is no {} on {}{}", typeName, start.Path(),
                           path.empty() ? " or above it" : ""));
}

std::shared_ptr<void> ReadArgument(const TypeInfo& type, std::string_view text, const Node& where) {
    if (!type.create) where.Fail("content cannot give this method its argument");
    const std::shared_ptr<void> argument = type.create();
    // The argument is parsed as a small document of its own. Its file name holds the place of the
    // call, so a fault reads like "a.yaml:3 argument:1: ...".
    ReadValue({argument.get(), &type},
              Node::ParseText(std::string(text), where.Where() + " argument"));
    return argument;
}

void ReadCall(TypedValue event, const Node& node) {
    const std::string_view text = node.Text();
    // In "./Door:Lock.Open(2)" the bracket is at 16 of 19 characters. The path is "./Door", the
    // type "Lock", the method "Open", and the argument is the 19 - 16 - 2 = 1 character "2".
    const std::size_t bracket = text.ends_with(')') ? text.find('(') : text.npos;
    auto [path, member] = SplitAtColon(text.substr(0, bracket));
    // Without a colon the whole text comes back as the path, though it is the member.
    if (member.empty()) std::swap(path, member);
    const std::size_t dot = member.rfind('.');

    Tracked& target = FindCallTarget(path, dot == member.npos ? "" : member.substr(0, dot), node);
    const TypeInfo& targetType = *Describe(target).type;
    const TypeInfo* owner = nullptr;
    // `owner` receives the class that the method belongs to, whose fromTracked the call below
    // needs. Without a dot, npos + 1 makes the whole member the method's name.
    const MethodInfo* method = targetType.FindMethod(member.substr(dot + 1), &owner);
    if (!method)
        node.Fail(fmt::format("{} has no method '{}'", targetType.name, member.substr(dot + 1)));

    std::shared_ptr<void> argument;
    // Empty brackets count as no argument: "Open()" has its bracket at 4 and size 6, and 4 + 2 < 6
    // is false.
    if (bracket != text.npos && bracket + 2 < text.size()) {
        if (!method->parameter) node.Fail(fmt::format("{} takes no argument", method->name));
        argument = ReadArgument(*method->parameter,
                                text.substr(bracket + 1, text.size() - bracket - 2), node);
    } else if (method->parameter && method->parameter != event.type->element) {
        node.Fail(fmt::format("{} needs an argument", method->name));
    }
    // The lambda shares ownership of the argument, so the value read here lives as long as the
    // call and is reused each time the event is raised.
    static_cast<UntypedEvent*>(event.address)
        ->AddAuthored(target, [owner, method, argument](Tracked* object, void* const* raised) {
            method->call(owner->fromTracked(object), argument ? argument.get() : raised[0]);
        });
}

}  // namespace

// Scopes nest: each remembers the one it hides and puts it back when it ends. They must therefore
// end in reverse order, as local variables do.
ReferenceScope::ReferenceScope(SceneObject* object, SceneObject* root)
    : object(object), root(root), _outer(std::exchange(gScope, this)) {}

ReferenceScope::~ReferenceScope() {
    gScope = _outer;
}

ComponentName ComponentName::Parse(std::string_view text, const Node& where) {
    const std::size_t space = text.find(' ');
    const TypeInfo* type = nullptr;
    ReportAt(where, [&] { type = FindType(text.substr(0, space)); });
    if (!type) where.Fail(fmt::format("unknown type '{}'", text.substr(0, space)));
    if (!type->DerivesFrom(TypeOf<Component>()))
        where.Fail(fmt::format("{} is not a component", type->name));
    const long long ordinal =
        space == text.npos ? 1 : ParseInteger(text.substr(space + 1)).value_or(0);
    if (ordinal < 1 || ordinal > 99)
        where.Fail(fmt::format("'{}' should be a type and a number", text));
    return {type, static_cast<int>(ordinal)};
}

// Counts each component that can be cast to the type, so derived classes count too. Null if there
// are fewer than `ordinal`.
Component* ComponentName::FindOn(const SceneObject& object) const {
    int seen = 0;
    for (Component* component : object.Components()) {
        if (type->fromTracked(component) && ++seen == ordinal) return component;
    }
    return nullptr;
}

void ReadRef(TypedValue ref, const Node& node) {
    // Emptied first, so a null node clears the reference and a failed read does not leave the old
    // target.
    AssignRef(*ref.type, ref.address, nullptr);
    if (node.IsNull()) return;
    const TypeInfo& wanted = *ref.type->element;
    if (!wanted.fromTracked) node.Fail("this field refers to a class that has no type table");

    const auto [path, componentName] = SplitAtColon(node.Text());
    SceneObject& object = FindTarget(path, node);
    Tracked* target = &object;
    // A named component is looked up as written. With a path alone, a field for a SceneObject
    // takes the object itself, and other fields take the first component of the wanted type.
    if (!componentName.empty()) {
        target = ComponentName::Parse(componentName, node).FindOn(object);
    } else if (&wanted != &TypeOf<SceneObject>()) {
        target = ComponentName{&wanted, 1}.FindOn(object);
    }
    if (!target || !AssignRef(*ref.type, ref.address, target)) {
        node.Fail(fmt::format("'{}' has no {}", node.Text(), wanted.name));
    }
}

// Replaces the calls the event had, so a null node or an empty list just clears them. A scalar is
// a single call.
void ReadCalls(TypedValue event, const Node& node) {
    static_cast<UntypedEvent*>(event.address)->Clear();
    if (node.IsScalar()) return ReadCall(event, node);
    for (const Node& call : node.Items()) ReadCall(event, call);
}

}  // namespace Engine
