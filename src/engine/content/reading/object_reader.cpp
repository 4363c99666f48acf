/*
 * Builds the tree below a SceneObject from a template or scene document. ReadObject copies in the
 * `from` template, then applies the object's own properties, components and children, and last the
 * `with` settings. Field values of components are queued in _fills and run by Read in that order
 * once the whole tree stands, so a later write to the same field wins. The queued steps hold
 * references to nodes, so the document must stay alive and unchanged until Read returns.
 */
#include "engine/content/reading/object_reader.h"

#include <fmt/format.h>

#include <set>

#include "engine/content/reading/asset_reader.h"
#include "engine/content/reading/reference_reader.h"
#include "engine/content/reading/value_reader.h"
#include "engine/scene/copier.h"
#include "engine/scene/scene_graph.h"

namespace Engine {
namespace {

/// Reads in two passes: all objects and components first, so that a field may refer to any of them.
class ObjectReader {
public:
    using Exposed = TemplateLibrary::Exposed;

    explicit ObjectReader(SceneObject& root) : _root(root) {}

    Exposed Read(const Node& document) {
        if (const Node* name = document.Find("name")) _root.SetName(name->Text());
        Exposed exposed = ReadObject(_root, document);
        // Comes after ReadObject because the targets must exist by now. The document's own names
        // are added to those of its base and replace equal ones.
        if (const Node* names = document.Find("exposes")) {
            for (const Node& name : names->Entries()) {
                // Called only for its checks: a target that leads nowhere fails here, at the line
                // of the entry, and not when someone later uses the name.
                FindSetting(_root, name.Text(), name);
                exposed[name.Key()] = name.Text();
            }
        }
        for (const auto& fill : _fills) fill();
        return exposed;
    }

private:
    /// What "Path:Type.field" names. `field` is empty for the object's own "Path:active".
    struct Setting {
        SceneObject* object;
        // Null when the setting is one of the object's own properties; `field` then holds that
        // property's name, such as "active".
        Component* component;
        std::string field;
    };

    Exposed ReadObject(SceneObject& object, const Node& node) {
        node.AllowOnly({"name", "from", "active", "tag", "layer", "position", "rotation", "scale",
                        "components", "children", "objects", "with", "exposes"});
        Exposed exposed;
        if (const Node* from = node.Find("from")) {
            const TemplateLibrary::Entry& base = TemplateLibrary::Get().Base(*from);
            // Copied before anything else is read, so that everything below changes or extends
            // what the template brought.
            Copier().CopyInto(object, *base.root);
            exposed = base.exposed;
        }
        // Entries that are no plain property, such as `components`, return false and are ignored
        // here; AllowOnly has already refused unknown keys.
        for (const Node& entry : node.Entries()) ReadProperty(object, entry.Key(), entry);
        if (const Node* components = node.Find("components")) {
            for (const Node& component : components->Entries()) ReadComponent(object, component);
        }
        for (const char* key : {"children", "objects"}) {
            if (const Node* children = node.Find(key)) ReadChildren(object, *children);
        }
        // Comes last, so that settings can reach the components and children just made. A key is
        // looked up among the names the base exposes, and otherwise taken as a target itself, such
        // as "Path:Type.field".
        if (const Node* with = node.Find("with")) {
            for (const Node& value : with->Entries()) {
                const auto name = exposed.find(value.Key());
                ReadSetting(object, name == exposed.end() ? value.Key() : name->second, value);
            }
        }
        return exposed;
    }

    // Returns false for a name it does not know and leaves the object as it was; ReadSetting turns
    // that into an error.
    static bool ReadProperty(SceneObject& object, std::string_view name, const Node& value) {
        if (name == "active") {
            object.SetActive(value.Bool());
        } else if (name == "tag") {
            object.SetTag(value.Text());
        } else if (name == "layer") {
            ReportAt(value, [&] { object.SetLayer(value.Int()); });
        } else if (name == "position") {
            object.SetLocalPosition(Engine::Read<Vector3>(value));
        } else if (name == "rotation") {
            object.SetLocalRotation(Engine::Read<Quaternion>(value));
        } else if (name == "scale") {
            object.SetLocalScale(Engine::Read<Vector3>(value));
        } else {
            return false;
        }
        return true;
    }

    // The key is a type with an optional number, so "Light 2" means the second Light on the
    // object. A component that is found is changed, one that is not is added, and the scalar
    // `remove` destroys it at once.
    void ReadComponent(SceneObject& object, const Node& node) {
        const ComponentName name = ComponentName::Parse(node.Key(), node);
        Component* component = name.FindOn(object);
        if (node.IsScalar() && node.Text() == "remove") {
            if (!component) node.Fail(fmt::format("there is no {} to remove", node.Key()));
            return DestroyImmediate(component);
        }
        if (!component) ReportAt(node, [&] { component = &object.AddComponent(*name.type); });
        // Only the component itself is made now. `node` is captured by reference, and the scope is
        // opened inside the step because paths are resolved when it runs.
        _fills.push_back([this, &object, component, &node] {
            const ReferenceScope scope(&object, &_root);
            const Node* enabled = node.IsMap() ? node.Find("enabled") : nullptr;
            // `enabled` is a setting of each component and not one of its described fields, so it
            // is applied here and removed before ReadValue.
            if (enabled) component->SetEnabled(enabled->Bool());
            enabled ? ReadValue(Describe(*component), node.Without({"enabled"}))
                    : ReadValue(Describe(*component), node);
            component->OnFieldsWritten();
        });
    }

    void ReadChildren(SceneObject& parent, const Node& children) {
        // Items would accept a map and give its values, so it is refused here.
        if (children.IsMap()) children.Fail("expected a list");
        // Only what `from` brought is changed by name; new children may share theirs.
        const std::set<SceneObject*> inherited(parent.Children().begin(), parent.Children().end());
        for (const Node& node : children.Items()) {
            const Node* from = node.Find("from");
            // An entry with `from` and no `name` goes by the name of the template's root.
            const std::string name = from && !node.Find("name")
                                         ? TemplateLibrary::Get().Base(*from).root->Name()
                                         : node["name"].Text();
            // A path such as "Arm/Hand" can only address an object that exists; a plain name may
            // also make a new one.
            const bool isPath = name.find('/') != name.npos;
            SceneObject* child = parent.Find(name);
            // Find may return a sibling that an earlier entry of this list made. Dropping it lets
            // two new entries called "Coin" become two objects.
            if (!isPath && !inherited.contains(child)) child = nullptr;

            const bool removes = Engine::Read(node, "remove", false);
            if (!child && (isPath || removes))
                node.Fail(fmt::format("there is no child '{}'", name));
            if (removes) {
                DestroyImmediate(child);
            } else if (child && from && !child->Components().empty()) {
                from->Fail(fmt::format("'{}' is already there; remove it first", name));
            } else {
                ReadObject(child ? *child : SceneGraph::Get().NewObject(name, &parent), node);
            }
        }
    }

    static Setting FindSetting(SceneObject& owner, std::string_view target, const Node& where) {
        // "Arm:Light.color" gives the object "Arm", the component Light and the field "color". A
        // first colon that begins "::" is part of a type's name, so the target is then on the
        // owner itself.
        std::size_t colon = target.find(':');
        if (colon != target.npos && target.substr(colon).starts_with("::")) colon = target.npos;
        SceneObject* object = colon == target.npos ? &owner : owner.Find(target.substr(0, colon));
        if (!object) where.Fail(fmt::format("'{}' leads to no object", target));

        // Without a colon, npos + 1 is 0 and the whole target is the member.
        const std::string_view member = target.substr(colon + 1);
        const std::size_t dot = member.find('.');
        if (dot == member.npos) return {object, nullptr, std::string(member)};
        Component* component = ComponentName::Parse(member.substr(0, dot), where).FindOn(*object);
        if (!component)
            where.Fail(fmt::format("{} has no {}", object->Name(), member.substr(0, dot)));
        const std::string field(member.substr(dot + 1));
        const TypedValue described = Describe(*component);
        // `enabled` is let through by name, since it is not among the described fields.
        if (field != "enabled" && !described.type->FindField(described.address, field)) {
            where.Fail(fmt::format("{} has no field '{}'", described.type->name, field));
        }
        return {object, component, field};
    }

    void ReadSetting(SceneObject& owner, std::string_view target, const Node& value) {
        const Setting setting = FindSetting(owner, target, value);
        if (!setting.component) {
            if (!ReadProperty(*setting.object, setting.field, value))
                value.Fail(fmt::format("the template exposes no '{}'", target));
            return;
        }
        if (setting.field == "enabled") return setting.component->SetEnabled(value.Bool());
        // Queued behind the steps already there, so it overrides what the same document wrote to
        // this field. Paths in the value start from `owner`, the object that has the `with`, and
        // not from the object being set.
        _fills.push_back([this, &owner, setting, &value] {
            const ReferenceScope scope(&owner, &_root);
            const TypedValue component = Describe(*setting.component);
            // FindField also fills in the field's flags, which ReadValue needs to treat the value
            // as that field asks.
            FieldFlags flags = kPlainField;
            const TypedValue field =
                component.type->FindField(component.address, setting.field, &flags);
            ReadValue(field, value, flags);
            setting.component->OnFieldsWritten();
        });
    }

    SceneObject& _root;
    std::vector<std::function<void()>> _fills;
};

}  // namespace

// The queued steps have run when this returns, so the document may then go. If something throws,
// the root stays partly filled.
TemplateLibrary::Exposed ReadObjectTree(SceneObject& root, const Node& document) {
    return ObjectReader(root).Read(document);
}

}  // namespace Engine
