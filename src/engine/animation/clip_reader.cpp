/*
 * Fills an animator graph with bones and clips, from glTF models and from tracks written as text.
 * For a model, the joints and animated nodes first become bones, identified by their path, and
 * then each clip is resampled into evenly spaced poses per bone. A graph that has no bones yet
 * takes copies of cached bones and shares the cached clips; one that has some reads the model into
 * its own lists, since the bone indices in a clip depend on the bones already there. Written clips
 * hold no bones but property tracks, whose targets the graph lists once each, and events.
 */
#include "engine/animation/clip_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_graph.h"
#include "engine/content/formats/model_file.h"
#include "engine/content/reading/value_reader.h"
#include "engine/content/resources.h"
#include "engine/math/color.h"

namespace Engine {
namespace {

constexpr float kLongestClipSeconds = 600;

/// A model's bones and clips, as a graph that has read no other model holds them.
struct ModelClips {
    std::vector<GraphBone> bones;
    // The pose lists in a clip are indexed like `bones`, so the order of the bones must not change
    // once clips exist.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

/// By the file's path and its time of writing. They outlast applications, so that tools that play
/// one match after another read the clips once.
std::map<std::string, std::shared_ptr<const ModelClips>>& EverReadClips() {
    static std::map<std::string, std::shared_ptr<const ModelClips>> byFile;
    return byFile;
}

std::filesystem::path ModelPath(const Node& name) {
    const auto file = Resources::FindFile(name.Text(), ".glb");
    if (!file) name.Fail(fmt::format("unknown model '{}'", name.Text()));
    return file->path;
}

// Reports a failed read at the node that names the model. Both this and ModelPath rely on Fail not
// returning.
std::shared_ptr<const ModelFile> LoadModel(const Node& name, const std::filesystem::path& path) {
    try {
        return SharedModelFile(path);
    } catch (const ModelFileError& error) {
        name.Fail(error.what());
    }
}

/// Makes bones of the joints, the animated nodes and all above them. Returns each node's bone or
/// -1.
std::vector<int> AddBones(std::vector<GraphBone>& bones, const ModelFile& model) {
    std::vector<char> isBone(model.Nodes.size());
    const auto mark = [&](int node) {
        // Marking goes on up to the root, so the parent of a bone is a bone too.
        for (; node >= 0; node = model.Nodes[node].Parent) isBone[node] = true;
    };
    for (const ModelSkin& skin : model.Skins) std::ranges::for_each(skin.Joints, mark);
    for (const ModelClip& clip : model.Clips) {
        for (const ModelChannel& channel : clip.Channels) mark(channel.Node);
    }

    std::vector<int> boneOfNode(model.Nodes.size(), -1);
    for (std::size_t i = 0; i < model.Nodes.size(); ++i) {
        if (!isBone[i]) continue;
        const ModelNode& node = model.Nodes[i];
        // Needs parents ahead of their children in Nodes: a parent visited later would still read
        // -1 here, and the child would pass for a root.
        const int parent = node.Parent < 0 ? -1 : boneOfNode[node.Parent];
        const std::string path = parent < 0 ? node.Name : bones[parent].path + "/" + node.Name;
        // An unknown path yields the size of the list, which is the index that the push below
        // fills. A known one, such as "Hips/Spine" from an earlier model, keeps its bone and rest
        // pose.
        boneOfNode[i] = std::ranges::find(bones, path, &GraphBone::path) - bones.begin();
        if (boneOfNode[i] < std::ssize(bones)) continue;
        bones.push_back({node.Name, path, parent, {node.Position, node.Rotation, node.Scale}});
    }
    return boneOfNode;
}

// Sets the one property that the channel drives and leaves the rest of the pose alone. The channel
// needs at least one key.
void ApplyChannel(const ModelChannel& channel, float time, BonePose& pose) {
    // With keys at 0, 1 and 2, a time of 1.5 finds 2 as the key after it and blends keys 1 and 2
    // by half. Before the first or past the last key, `low` and `high` are the same key.
    const std::size_t after = std::ranges::upper_bound(channel.Times, time) - channel.Times.begin();
    const std::size_t low = after > 0 ? after - 1 : 0;
    const std::size_t high = std::min(after, channel.Times.size() - 1);
    // A stepped channel keeps the lower key's value until the next key's time is reached.
    const float t =
        channel.Stepped ? 0 : InverseLerp(channel.Times[low], channel.Times[high], time);
    const Vector4 a = channel.Values[low], b = channel.Values[high];
    switch (channel.Property) {
        case ModelChannel::Target::Position: pose.position = Lerp(a, b, t); break;
        case ModelChannel::Target::Scale: pose.scale = Lerp(a, b, t); break;
        case ModelChannel::Target::Rotation:
            // The channel stores x, y, z, w, while the quaternion's constructor takes w first.
            pose.rotation =
                Slerp(Quaternion(a.w, a.x, a.y, a.z), Quaternion(b.w, b.x, b.y, b.z), t);
            break;
    }
}

// Each bone of the model starts with one rest pose, and only a channel with several keys stretches
// its bone's list to `steps` + 1 frames. Bones that come from other models alone keep an empty
// list.
AnimationClip Resample(const ModelClip& source, const ModelFile& model,
                       const std::vector<int>& boneOfNode, std::vector<GraphBone>& bones) {
    AnimationClip clip{source.Name, source.Duration()};
    clip.bones.resize(bones.size());
    for (std::size_t i = 0; i < model.Nodes.size(); ++i) {
        const ModelNode& node = model.Nodes[i];
        // Taken from this model's node, as a bone that was already known may hold the rest pose of
        // another model.
        if (boneOfNode[i] >= 0)
            clip.bones[boneOfNode[i]] = {{node.Position, node.Rotation, node.Scale}};
    }

    // At least one step, so that a clip of no length does not divide by zero below.
    const int steps = std::max(RoundToInt(clip.length * AnimationClip::kFramesPerSecond), 1);
    for (const ModelChannel& channel : source.Channels) {
        const int bone = boneOfNode[channel.Node];
        bones[bone].isScaled |= channel.Property == ModelChannel::Target::Scale;
        std::vector<BonePose>& frames = clip.bones[bone];
        // The copies of the first frame carry the rest pose, or what a channel with one key has
        // already set, into every frame. A later channel of the same bone finds the size right and
        // writes over its own property only.
        if (channel.Times.size() > 1) frames.resize(steps + 1, frames.front());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The first and last frames fall on the clip's ends: 4 steps over 2 seconds sample 0,
            // 0.5, 1, 1.5 and 2.
            ApplyChannel(channel, clip.length * i / steps, frames[i]);
            // Neighbours on the same side blend the short way round without a test.
            if (i > 0 && glm::dot(frames[i - 1].rotation, frames[i].rotation) < 0)
                frames[i].rotation *= -1.0f;
        }
    }
    return clip;
}

// A list may leave out its last numbers, which stay as in (0, 0, 0, 1): two numbers 3 and 5 give
// (3, 5, 0, 1). Text with '#' is a colour, and a switch counts as 1 or 0.
Vector4 ReadKeyValue(const Node& node) {
    if (node.IsList()) {
        if (node.Items().size() > 4) node.Fail("a value has at most four numbers");
        Vector4 value(0, 0, 0, 1);
        for (int i = 0; i < std::ssize(node.Items()); ++i) value[i] = node[i].Float();
        return value;
    }
    if (node.Text().starts_with('#')) return Read<Color>(node).ToVector();
    return Vector4(node.Text() == "true" || node.Text() == "false" ? node.Bool() : node.Float());
}

// Returns the index of the property in the graph, adding it on first use, so that tracks of
// several clips that drive the same property share one entry.
int AddProperty(AnimatorGraph& graph, const Node& track) {
    const Node& name = track["property"];
    if (!AnimatedProperty::IsKnown(name.Text())) {
        name.Fail(fmt::format("'{}' is not a number, switch, vector or colour of a known type",
                              name.Text()));
    }
    const GraphProperty wanted{Read<std::string>(track, "object", "."), name.Text(), track.Where()};
    const auto known = std::ranges::find_if(graph.properties, [&](const GraphProperty& other) {
        return other.object == wanted.object && other.property == wanted.property;
    });
    // Worked out before the push, which may move the list and invalidate `known`. For a new
    // property it is the old size, where the push puts it.
    const int index = known - graph.properties.begin();
    if (known == graph.properties.end()) graph.properties.push_back(wanted);
    return index;
}

PropertyTrack ReadTrack(AnimatorGraph& graph, const Node& node) {
    node.AllowOnly({"object", "property", "keys", "ease"});
    PropertyTrack track{AddProperty(graph, node), Read(node, "ease", Ease::Linear)};
    for (const Node& key : node["keys"].Entries())
        track.keys.push_back({key.KeyNode().Float(), ReadKeyValue(key)});
    // ReadPropertyClips takes the last key's time as the end of the track, which needs a list that
    // is sorted and not empty. Equal times pass.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &PropertyTrack::Key::time)) {
        node.Fail("a track needs keys, by rising time");
    }
    return track;
}

void AddClips(std::vector<GraphBone>& bones,
              std::vector<std::shared_ptr<const AnimationClip>>& clips, const Node& name,
              const std::filesystem::path& path) {
    const auto shared = LoadModel(name, path);
    const ModelFile& model = *shared;
    // All bones come before the first clip, so that every clip of this model has a list for each
    // of them.
    const std::vector<int> boneOfNode = AddBones(bones, model);
    for (const ModelClip& clip : model.Clips) {
        // Written as a negation so that a duration that is not a number fails too.
        if (!(clip.Duration() <= kLongestClipSeconds))
            name.Fail(fmt::format("the clip '{}' is too long", clip.Name));
        clips.push_back(
            std::make_shared<const AnimationClip>(Resample(clip, model, boneOfNode, bones)));
    }
}

std::shared_ptr<const ModelClips> SharedClipsOf(const Node& name,
                                                const std::filesystem::path& path) {
    // A file that is written again gets another key, and so is read anew.
    const std::string key = fmt::format(
        "{}@{}", path.string(), std::filesystem::last_write_time(path).time_since_epoch().count());
    // The entry stays null until the read has succeeded, so after a failure the next call tries
    // again. A map does not move its entries, which keeps the reference valid meanwhile.
    std::shared_ptr<const ModelClips>& shared = EverReadClips()[key];
    if (shared) return shared;
    auto read = std::make_shared<ModelClips>();
    AddClips(read->bones, read->clips, name, path);
    shared = read;
    return read;
}

}  // namespace

void ReadModelClips(AnimatorGraph& graph, const Node& modelNames) {
    for (const Node& name : modelNames.Items()) {
        const std::filesystem::path path = ModelPath(name);
        if (!graph.bones.empty()) {
            AddClips(graph.bones, graph.clips, name, path);
            continue;
        }
        const std::shared_ptr<const ModelClips> shared = SharedClipsOf(name, path);
        // A copy, because further models may add bones to this graph or mark some as scaled, and
        // the cached list must stay as it was read.
        graph.bones = shared->bones;
        // Each pointer leads to a clip but shares ownership of the whole ModelClips.
        for (const auto& clip : shared->clips) graph.clips.emplace_back(shared, clip.get());
    }
}

void ReadPropertyClips(AnimatorGraph& graph, const Node& clipsByName) {
    for (const Node& node : clipsByName.Entries()) {
        node.AllowOnly({"length", "tracks", "events"});
        AnimationClip clip{node.Key()};
        if (const Node* tracks = node.Find("tracks")) {
            for (const Node& track : tracks->Items()) {
                clip.properties.push_back(ReadTrack(graph, track));
                clip.length = std::max(clip.length, clip.properties.back().keys.back().time);
            }
        }
        if (const Node* events = node.Find("events")) {
            for (const Node& event : events->Items()) {
                event.AllowOnly({"time", "call", "argument"});
                ClipEvent& added =
                    clip.events.emplace_back(event["time"].Float(), event["call"].Text());
                if (const Node* argument = event.Find("argument")) added.argument = *argument;
                clip.length = std::max(clip.length, added.time);
            }
        }
        // A written length wins, even over later keys and events. Without it, a last key at 1.5
        // and an event at 2 make the clip at least 2 seconds long.
        clip.length = Read(node, "length", clip.length);
        graph.clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
    }
}

}  // namespace Engine
