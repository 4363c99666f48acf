/*
 * Reads an animator graph from its node tree and turns the names written there into indexes and
 * pointers. Clips, bones and parameters come first, because the layers refer to them. LayerReader
 * flattens each layer into one depth-first list of states, then connects them in a second pass. A
 * name that cannot be found fails at the node that holds it, so a finished graph has no open
 * references.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/animation/clip_reader.h"
#include "engine/content/reading/value_reader.h"
#include "engine/content/resources.h"
#include "engine/core/type_table.h"

namespace Engine {
namespace {

// Counts levels below the layer: a state 16 deep still passes and one 17 deep fails. This also
// ends the recursion when a state in an included file includes that same file again.
constexpr std::size_t kMaxNesting = 16;

// A missing key, or a node that is no map, gives an empty span, so callers can loop without
// checking.
std::span<const Node> ItemsOf(const Node& map, std::string_view key) {
    const Node* list = map.IsMap() ? map.Find(key) : nullptr;
    return list ? std::span(list->Items()) : std::span<const Node>();
}

int FindBone(const AnimatorGraph& graph, const Node& name) {
    const auto bone = std::ranges::find(graph.bones, name.Text(), &GraphBone::name);
    if (bone == graph.bones.end()) name.Fail(fmt::format("unknown bone '{}'", name.Text()));
    return bone - graph.bones.begin();
}

// Takes either a bare name or a map with a single entry, whose key is the name and whose value
// holds the fields.
std::shared_ptr<StateBehaviour> ReadBehaviour(const Node& node) {
    if (node.IsMap() && node.Entries().size() != 1)
        node.Fail("expected one behaviour and its fields");
    const std::string& name = node.IsMap() ? node.Entries().front().Key() : node.Text();
    const TypeInfo* type = FindType(name);
    if (!type || !type->create || !type->DerivesFrom(TypeOf<StateBehaviour>())) {
        node.Fail(fmt::format("unknown behaviour '{}'", name));
    }
    const std::shared_ptr<void> object = type->create();
    if (node.IsMap()) ReadFields(TypedValue{object.get(), type}, node.Entries().front());
    // The result shares ownership with object but points at its StateBehaviour part, which may lie
    // at another address than the object itself.
    return {object,
            static_cast<StateBehaviour*>(type->CastTo(TypeOf<StateBehaviour>(), object.get()))};
}

/// Reads a layer in two passes, since a transition may name a state that is written further down.
class LayerReader {
public:
    LayerReader(AnimatorGraph& graph, GraphLayer& layer) : _graph(graph), _layer(layer) {}

    void ReadLayer(const Node& node) {
        node.AllowOnly(
            {"name", "weight", "mask", "include", "default", "any", "states", "behaviours"});
        _layer.weight = Read(node, "weight", 1.0f);
        ReadMask(node);
        // The layer itself becomes state 0, so a layer and a nested machine go through the same
        // code. A list with just that one means that no states were written.
        AddState(node, Read<std::string>(node, "name", ""), {});
        if (_layer.states.size() == 1) node.Fail("a layer needs states");
        // Every state has its index by now, and parents come before their children, so Connect can
        // rely on a finished parent.
        for (std::size_t i = 0; i < _layer.states.size(); ++i) Connect(i);
    }

private:
    void ReadMask(const Node& node) {
        _layer.movesBone.assign(_graph.bones.size(), !node.Find("mask"));
        for (const Node& name : ItemsOf(node, "mask"))
            _layer.movesBone[FindBone(_graph, name)] = true;
        // One pass carries the mask down to all descendants because parents come first. With hips,
        // spine below hips and hand below spine, a mask of spine turns 0, 1, 0 into 0, 1, 1.
        for (std::size_t i = 0; i < _graph.bones.size(); ++i) {
            if (_graph.bones[i].parent >= 0)
                _layer.movesBone[i] |= _layer.movesBone[_graph.bones[i].parent];
        }
    }

    /// A machine's own map, and those of the files it includes.
    std::vector<const Node*> SourcesOf(const Node& node) {
        std::vector<const Node*> sources{&node};
        for (const Node& name : ItemsOf(node, "include")) {
            const auto file = Resources::FindFile(name.Text(), ".yaml");
            if (!file) name.Fail(fmt::format("unknown file '{}'", name.Text()));
            // A deque leaves its elements in place as it grows at the end, so pointers to files
            // read earlier stay valid while the layer is read.
            const Node& included = _includedFiles.emplace_back(Node::ParseFile(file->path));
            included.AllowOnly({"type", "parameters", "any", "states"});
            // Read in the first pass, so that motions and transitions in the second can name these
            // parameters.
            if (const Node* parameters = included.Find("parameters"))
                _graph.parameters.Read(*parameters);
            sources.push_back(&included);
        }
        return sources;
    }

    // Appends the state, then its children, depth first. If a layer holds Move, with Walk and Run
    // inside, and then Idle, the indexes are layer 0, Move 1, Walk 2, Run 3 and Idle 4; Move ends
    // at 4 and the layer at 5. The lineage is taken by value, so each child extends its own copy.
    void AddState(const Node& node, const std::string& name, std::vector<int> lineage) {
        if (lineage.size() > kMaxNesting) node.Fail("machines are nested too deeply");
        const int index = std::ssize(_layer.states);
        lineage.push_back(index);
        _layer.states.push_back({name, NameHash(name), 0, lineage});
        // _sources grows in step with the states, so one index serves both. The local copy is
        // needed because the recursion below adds to _sources and may move its elements.
        const std::vector<const Node*> sources = _sources.emplace_back(SourcesOf(node));

        for (const Node* source : sources) {
            const Node* states = source->IsMap() ? source->Find("states") : nullptr;
            if (!states) continue;
            for (const Node& child : states->Entries()) {
                // This also catches a name that is written both here and in an included file.
                if (FindChild(index, child.Key()) >= 0)
                    child.Fail(fmt::format("a second state '{}'", child.Key()));
                child.AllowOnly({"clip", "blend", "loop", "speed", "speedParameter", "length",
                                 "offsetParameter", "turn", "tag", "behaviours", "transitions",
                                 "passThrough", "include", "default", "any", "states"});
                AddState(child, child.Key(), lineage);
            }
        }
        // Indexed afresh, since adding the children may have moved the state.
        _layer.states[index].end = std::ssize(_layer.states);
    }

    // The last entry but one in a lineage is the parent. The machine must not be negative. The
    // search runs to the end of the list, not to the machine's own end, which is not set yet when
    // AddState looks for duplicates.
    int FindChild(int machine, std::string_view name) const {
        for (int i = machine + 1; i < std::ssize(_layer.states); ++i) {
            const GraphState& state = _layer.states[i];
            if (state.lineage.end()[-2] == machine && state.name == name) return i;
        }
        return -1;
    }

    // Each part goes one level down, so Move/Run finds Move and then Run inside it. Once a part is
    // missing, the result stays at -1.
    int FindPath(int machine, std::string_view path) const {
        for (const auto part : std::views::split(path, '/')) {
            if (machine >= 0)
                machine = FindChild(machine, std::string_view(part.begin(), part.end()));
        }
        return machine;
    }

    /// Looks in each of the machines, from the innermost outwards.
    int Resolve(const Node& name, std::span<const int> machines) const {
        for (const int machine : std::views::reverse(machines)) {
            // States inside a machine have higher indexes than it, so the comparison rejects both
            // -1 and a path that never left the machine.
            if (const int found = FindPath(machine, name.Text()); found > machine) return found;
        }
        name.Fail(fmt::format("unknown state '{}'", name.Text()));
    }

    int ReadParameter(const Node& name) const {
        return _graph.parameters.Require(name.Text(), name);
    }

    void Connect(int index) {
        GraphState& state = _layer.states[index];
        const GraphState* parent = index > 0 ? &_layer.states[state.lineage.end()[-2]] : nullptr;
        const Node& node = *_sources[index].front();
        state.tagHash = parent ? parent->tagHash : 0;
        state.motionOwner = index;
        // The first child directly follows its machine, and is the default unless the settings
        // name another.
        if (state.end > index + 1) state.defaultState = index + 1;
        if (node.IsMap()) ReadSettings(state, node);
        // A state without a motion borrows that of the nearest machine around it that has one. The
        // parent's owner already points there, so one step is enough.
        if (state.motion.IsEmpty() && parent &&
            !_layer.states[parent->motionOwner].motion.IsEmpty()) {
            state.motionOwner = parent->motionOwner;
        }

        // Behaviours of all layers share one list in the graph. A state's range in it is unbroken,
        // since nothing else appends before the state is done.
        state.firstBehaviour = std::ssize(_graph.behaviours);
        for (const Node& behaviour : ItemsOf(node, "behaviours"))
            _graph.behaviours.push_back(ReadBehaviour(behaviour));
        state.behaviourCount = std::ssize(_graph.behaviours) - state.firstBehaviour;

        // Targets under any are looked up from inside this state outwards, and may come from
        // included files. Those of transitions start at the parent, so they find siblings first.
        for (const Node* source : _sources[index]) {
            for (const Node& item : ItemsOf(*source, "any"))
                state.any.push_back(ReadTransition(item, state.lineage));
        }
        for (const Node& item : ItemsOf(node, "transitions")) {
            state.transitions.push_back(
                ReadTransition(item, std::span(state.lineage).first(state.lineage.size() - 1)));
        }
    }

    void ReadSettings(GraphState& state, const Node& node) {
        if (const Node* tag = node.Find("tag")) state.tagHash = NameHash(tag->Text());
        // The search gets only this machine, so the default must lie inside it.
        if (const Node* name = node.Find("default"))
            state.defaultState = Resolve(*name, std::span(state.lineage).last(1));
        if (const Node* name = node.Find("speedParameter"))
            state.speedParameter = ReadParameter(*name);
        if (const Node* name = node.Find("offsetParameter"))
            state.offsetParameter = ReadParameter(*name);
        state.passThrough = Read(node, "passThrough", false);
        state.loop = Read(node, "loop", false);
        state.speed = Read(node, "speed", 1.0f);
        state.turn = Read(node, "turn", 0.0f);
        state.length = Read(node, "length", state.length);
        // Written this way round, the test rejects NaN as well as 0 and negative lengths.
        if (state.length && !(*state.length > 0)) node.Fail("a length must be above 0");
        state.motion = ReadMotion(node);
    }

    BlendTree ReadMotion(const Node& node) const {
        BlendTree tree;
        if (const Node* name = node.Find("clip")) {
            tree.clip = _graph.FindClip(name->Text());
            if (!tree.clip) name->Fail(fmt::format("unknown clip '{}'", name->Text()));
        } else if (const Node* blend = node.Find("blend")) {
            blend->AllowOnly({"by", "points"});
            const Node& by = (*blend)["by"];
            tree.parameterX = ReadParameter(by.IsList() ? by[0] : by);
            if (by.IsList()) tree.parameterY = ReadParameter(by[1]);
            for (const Node& point : (*blend)["points"].Items())
                tree.points.push_back(ReadPoint(point));
            if (tree.points.empty()) blend->Fail("a blend needs points");
            // The blend along a line finds the neighbours on either side of x by this order.
            std::ranges::sort(tree.points, {}, [](const BlendTree& point) { return point.at.x; });
        }
        return tree;
    }

    BlendTree ReadPoint(const Node& node) const {
        node.AllowOnly({"at", "clip", "blend", "speed"});
        BlendTree point = ReadMotion(node);
        point.at = Read<Vector2>(node["at"]);
        point.speed = Read(node, "speed", 1.0f);
        // Mixing divides a clip's length by the product of the speeds, so none may be 0.
        if (point.IsEmpty() || !(point.speed > 0))
            node.Fail("a point needs a clip or a blend, and a speed above 0");
        return point;
    }

    GraphTransition ReadTransition(const Node& node, std::span<const int> machines) const {
        node.AllowOnly({"to", "when", "after", "at", "fade", "reenter"});
        GraphTransition transition{Resolve(node["to"], machines)};
        if (const Node* when = node.Find("when"))
            transition.condition = Condition::Read(*when, _graph.parameters);
        // Both times stay unset when not written, which keeps that case apart from a written 0.
        transition.afterSeconds = Read(node, "after", transition.afterSeconds);
        transition.atNormalizedTime = Read(node, "at", transition.atNormalizedTime);
        transition.fadeSeconds = Read(node, "fade", 0.0f);
        transition.reenter = Read(node, "reenter", false);
        return transition;
    }

    AnimatorGraph& _graph;
    GraphLayer& _layer;
    std::deque<Node> _includedFiles;
    std::vector<std::vector<const Node*>> _sources;  ///< for each state
};

void ReadIKBones(AnimatorGraph& graph, const Node& node) {
    node.AllowOnly({"head", "leftHand", "rightHand"});
    if (const Node* name = node.Find("head")) graph.head = FindBone(graph, *name);
    for (const auto& [key, hand] :
         {std::pair{"leftHand", &graph.leftHand}, {"rightHand", &graph.rightHand}}) {
        const Node* name = node.Find(key);
        if (!name) continue;
        *hand = FindBone(graph, *name);
        // A hand needs a parent and a grandparent; one directly below a root bone is refused, as
        // the root's parent is -1.
        const int forearm = graph.bones[*hand].parent;
        if (forearm < 0 || graph.bones[forearm].parent < 0)
            name->Fail("a hand needs two bones above it");
    }
}

// The order matters: bones must be known before gameplayBones and ik name them, and clips and
// parameters before the layers look them up.
void ReadGraph(AnimatorGraph& graph, const Node& node) {
    node.AllowOnly({"type", "models", "clips", "gameplayBones", "ik", "parameters", "layers"});
    if (const Node* clips = node.Find("clips")) ReadPropertyClips(graph, *clips);
    if (const Node* models = node.Find("models")) ReadModelClips(graph, *models);
    for (const Node& name : ItemsOf(node, "gameplayBones"))
        graph.bones[FindBone(graph, name)].isReadByPlay = true;
    if (const Node* ik = node.Find("ik")) ReadIKBones(graph, *ik);
    if (const Node* parameters = node.Find("parameters")) graph.parameters.Read(*parameters);
    for (const Node& layer : ItemsOf(node, "layers"))
        LayerReader(graph, graph.layers.emplace_back()).ReadLayer(layer);
}

}  // namespace

/// States that several graphs include. They are checked as part of those graphs.
struct SharedStates : Asset {};

ENGINE_TYPE(SharedStates, Asset).Parse([](SharedStates&, const Node& node) {
    node.AllowOnly({"type", "parameters", "any", "states"});
});
ENGINE_TYPE(StateBehaviour, Asset);
ENGINE_TYPE(AnimatorGraph, Asset).Parse(&ReadGraph);

// The first of several clips with the same name wins. The graph owns the clip, and blend trees
// keep the bare pointer, so it must stay in clips as long as they are used.
const AnimationClip* AnimatorGraph::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find_if(
        clips,
        [name](const std::shared_ptr<const AnimationClip>& each) { return each->name == name; });
    return clip == clips.end() ? nullptr : clip->get();
}

}  // namespace Engine
