// Reaching into the scene: for staging a picture, and for expectations about state.

#include "engine/content/reading/value_reader.h"
#include "engine/core/type_info.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/drawing/sprite.h"
#include "engine/ui/navigator.h"
#include "engine/ui/widgets/control.h"
#include "lab/drive/command.h"
#include "lab/drive/object_search.h"

namespace Lab {
namespace {

using Engine::SceneObject;
using Engine::TypedValue;

/// "Object:Type.member", or "Type.member" for the first such component anywhere.
struct Member {
    // Splits "A/B:Type.member" into the path "A/B", the type and the member. The last colon ends
    // the path and the first dot after it ends the type, so dots within the path do no harm.
    explicit Member(const std::string& address) {
        const std::size_t colon = address.rfind(':');
        const std::size_t start = colon == std::string::npos ? 0 : colon + 1;
        const std::size_t dot = address.find('.', start);
        if (start > 0) path = address.substr(0, colon);
        // Without a dot the length is huge and the cut simply runs to the end of the text; the
        // check below then rejects the address.
        type = Engine::FindType(address.substr(start, dot - start));
        if (!type || dot == std::string::npos) {
            throw std::runtime_error("'" + address + "' does not name a type and a member");
        }
        name = address.substr(dot + 1);
    }

    // Looked up at each call, as components come and go. Without a path, inactive objects are
    // searched too, and the first component that converts to the type is taken.
    Engine::Component& Owner() const {
        for (Engine::Component* component :
             path.empty()
                 ? Engine::Scenes::FindComponents<Engine::Component>(Engine::Inactive::Include)
                 : RequireObject(path).Components()) {
            if (type->fromTracked && type->fromTracked(component)) return *component;
        }
        throw std::runtime_error("there is no " + type->name + " there");
    }

    TypedValue Field(Engine::Component& owner) const {
        // The field is sought from the converted pointer, not from the component's own address,
        // because the two can differ under inheritance.
        const TypedValue field = type->FindField(type->fromTracked(&owner), name);
        if (!field) throw std::runtime_error(type->name + " has no field '" + name + "'");
        return field;
    }

    // Empty when the address names no object, which makes Owner search the whole scene.
    std::string path;
    const Engine::TypeInfo* type;
    std::string name;
};

void ReadInto(TypedValue value, Engine::Component& owner, Words& words) {
    // Has to live until the value is read: it gives the reader the owner's object and the root
    // above it for references in the text.
    const Engine::ReferenceScope scope(&owner.Object(), &owner.Object().Root());
    // Takes all the words that are left as one YAML text, so nothing can follow the value in a
    // command.
    Engine::ReadValue(value, Engine::Node::ParseText(words.Rest(), "the value"));
}

void Set(Driver&, Words& words) {
    const Member member(words.Next());
    Engine::Component& owner = member.Owner();
    ReadInto(member.Field(owner), owner, words);
    // Tells the component only after the new value is in place, so that it can act on it.
    owner.OnFieldsWritten();
}

void Call(Driver&, Words& words) {
    const Member member(words.Next());
    Engine::Component& owner = member.Owner();
    // The method may be declared by a base type. The call at the end needs the owner as a pointer
    // to that type, not to the one named in the script.
    const Engine::TypeInfo* declarer = nullptr;
    const Engine::MethodInfo* method = member.type->FindMethod(member.name, &declarer);
    if (!method) throw std::runtime_error("content can call no method '" + member.name + "'");

    // Stays null for a method without a parameter; otherwise it owns the argument until the call
    // has returned.
    std::shared_ptr<void> argument;
    // An argument can be read only if its type knows how to create a value; a parameter of another
    // type is refused before anything is called.
    if (method->parameter && method->parameter->create) {
        argument = method->parameter->create();
        ReadInto({argument.get(), method->parameter}, owner, words);
    } else if (method->parameter) {
        throw std::runtime_error("a script cannot give that method its argument");
    }
    method->call(declarer->fromTracked(&owner), argument.get());
}

// Integers go through the type's own reader, which knows their size; floats are read directly, and
// any other kind is an error.
double NumberIn(TypedValue field) {
    if (field.type->IsInteger()) return static_cast<double>(field.type->ReadInteger(field.address));
    if (field.type->kind == Engine::TypeKind::Float) return *static_cast<float*>(field.address);
    throw std::runtime_error("that field is not a number");
}

Test ReadFieldTest(Driver&, Words& words) {
    const Member member(words.Next());
    // The address and the comparison are read once, in that order, but the component is found anew
    // at each test, so it may be replaced while a script waits.
    return [member, holds = ReadComparison(words)] {
        return holds(NumberIn(member.Field(member.Owner())));
    };
}

/// A picture by its name, as content writes it: "person", "ui/arenas#stadium_02".
Test ReadPictureTest(Driver&, Words& words) {
    const std::string path = words.Next();
    // Resolved while the words are read, so that a misspelt name fails at once instead of giving a
    // condition that never holds.
    const Engine::UI::Sprite wanted = Engine::UI::Sprite::Find(words.Next());
    if (!wanted) throw std::runtime_error("there is no such picture");
    return [path, wanted] {
        return std::ranges::any_of(FindObjects(path), [&](SceneObject* object) {
            const auto* image = object->GetComponent<Engine::UI::Image>();
            return image && image->Sprite == wanted;
        });
    };
}

// Both parts are optional, and what is not given stays as it is. `at` has to come before `turned`,
// as each is looked for only once.
void Place(SceneObject& object, Words& words) {
    if (words.Accept("at")) object.SetPosition(words.Vector());
    if (words.Accept("turned")) object.SetRotation(Engine::FromEuler(words.Vector()));
}

void PrintTree(const SceneObject& object, int depth, int levels) {
    std::string types;
    // Components whose type has no description are left out of the line.
    for (const Engine::Component* component : object.Components()) {
        if (const TypedValue described = Engine::Describe(*component))
            types += " " + described.type->name;
    }
    const Engine::Vector3 at = object.Position();
    fmt::print("{:{}}{}{} ({:.2f}, {:.2f}, {:.2f}){}\n", "", 2 * depth, object.Name(),
               object.IsActiveSelf() ? "" : " [off]", at.x, at.y, at.z, types);
    // The object itself is printed before the check, so 1 level gives only the object, and 2 add
    // its children.
    if (depth + 1 >= levels) return;
    for (const SceneObject* child : object.Children()) PrintTree(*child, depth + 1, levels);
}

void Tree(Driver&, Words& words) {
    const int levels = words.Integer();
    // Without an object it starts from all the roots; a path that fits several objects prints a
    // tree for each.
    for (const SceneObject* root :
         words.IsAtEnd() ? Engine::Scenes::AllRoots() : FindObjects(words.Next())) {
        PrintTree(*root, 0, levels);
    }
}

void List(Driver&, Words&) {
    for (const auto& [object, text] : ShownTexts())
        fmt::print("text \"{}\"  {}\n", text, object->Path());
    for (const auto* control : Engine::Scenes::FindComponents<Engine::UI::Control>()) {
        if (IsVisible(control->Object())) fmt::print("control {}\n", control->Object().Path());
    }
    const auto& navigator = Engine::UI::Navigator::Instance();
    if (navigator.IsMarking() && navigator.Focused())
        fmt::print("marked {}\n", navigator.Focused()->Object().Path());
}

// Holds if at least one object at the path passes, so it is false where there is none. The check
// may be a member function or a lambda, as the algorithm can call both on a pointer.
template <class Holds>
Test AnyObject(Words& words, Holds holds) {
    return [path = words.Next(), holds] { return std::ranges::any_of(FindObjects(path), holds); };
}

Test ReadTextTest(Driver&, Words& words) {
    const std::string part = words.Next();
    const std::string within = words.Accept("in") ? words.Next() : "";
    return [part, within] {
        // Looked up once per test and not once per text. When no object was named, the result is
        // not used.
        const std::vector<SceneObject*> holders = FindObjects(within);
        return std::ranges::any_of(ShownTexts(), [&](const ShownText& shown) {
            const auto holdsIt = [&](SceneObject* holder) {
                return shown.object->IsInside(*holder);
            };
            return Engine::Contains(shown.text, part) &&
                   (within.empty() || std::ranges::any_of(holders, holdsIt));
        });
    };
}

// The usage texts put optional parts in brackets; each function reads its words in the order given
// there.
const DriveCommand kCommands[] = {
    {"add TEMPLATE [at X Y Z] [turned X Y Z]", "Copies a template or a model into the scene",
     [](Driver&, Words& words) { Place(Engine::Instantiate(words.Next()), words); }},
    {"place OBJECT [at X Y Z] [turned X Y Z]", "Moves an object",
     [](Driver&, Words& words) { Place(RequireObject(words.Next()), words); }},
    {"show OBJECT", "Activates an object",
     [](Driver&, Words& words) { RequireObject(words.Next()).SetActive(true); }},
    {"hide OBJECT", "Deactivates an object",
     [](Driver&, Words& words) { RequireObject(words.Next()).SetActive(false); }},
    {"remove OBJECT", "Destroys an object",
     [](Driver&, Words& words) { Engine::DestroyImmediate(&RequireObject(words.Next())); }},
    {"set [OBJECT:]Type.field YAML", "Writes a field", &Set},
    {"call [OBJECT:]Type.Method [YAML]", "Calls a method that content can name", &Call},
    {"tree LEVELS [OBJECT]", "Prints objects with their places and components", &Tree},
    {"list", "Prints the texts and controls on the screen, and the one marked", &List},
};

const DriveCondition kConditions[] = {
    {"active OBJECT", "It is active in the hierarchy",
     [](Driver&, Words& words) { return AnyObject(words, &SceneObject::IsActiveInHierarchy); }},
    {"visible OBJECT", "It is active, on the screen and not faded out",
     [](Driver&, Words& words) {
         // A lambda is needed because the search yields pointers while IsVisible takes a
         // reference.
         return AnyObject(words, [](SceneObject* object) { return IsVisible(*object); });
     }},
    {"text TEXT [in OBJECT]", "A visible text contains this", &ReadTextTest},
    {"field [OBJECT:]Type.field [<|<=|=|>=|>] NUMBER", "Flags and enumerations count as numbers",
     &ReadFieldTest},
    {"picture OBJECT NAME", "Its image shows that shape, icon or cell of a sheet",
     &ReadPictureTest},
};

}  // namespace
}  // namespace Lab
