/*
 * Advances the enabled animators in two frame phases and holds what each has at run time. An
 * Instance, made on first use, pairs the shared graph with the animator's own parameter values,
 * cloned behaviours and a state machine for each layer. Advance evaluates the layers in order,
 * then Pose blends their samples into the rig, applies it and lets IK listeners adjust it. Hooks
 * may reset or replace the instance on the way, so Advance and Play keep it alive and compare its
 * reset count before they go on.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animator_graph.h"
#include "engine/animation/pose_recording.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/frame.h"
#include "engine/scene/running_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

ENGINE_ENUM(AnimatorUpdateMode).Values({"Normal", "Early", "Unscaled"});

ENGINE_TYPE(Animator, Component)
    .Field("graph", &Animator::_graph)
    .Field("updateMode", &Animator::updateMode)
    .Field("applyRootMotion", &Animator::applyRootMotion)
    .Field("speed", &Animator::speed);

namespace {

struct Animators {
    RunningList<Animator> running;
    bool posesAllBones = true;
};

// Unscaled animators run in the later pass with the Normal ones, since only Early is told apart
// here; they differ just in the delta they get.
void AdvanceAll(bool early) {
    PerApplication<Animators>().running.ForEach([early](Animator& animator) {
        if ((animator.updateMode == AnimatorUpdateMode::Early) != early) return;
        animator.Advance(animator.updateMode == AnimatorUpdateMode::Unscaled ? Time::UnscaledDelta()
                                                                             : Time::Delta());
    });
}

const FrameSystem kEarly(FramePhase::EarlyAnimation, [] { AdvanceAll(true); });
const FrameSystem kNormal(FramePhase::Animation, [] { AdvanceAll(false); });

}  // namespace

struct Animator::Instance {
    enum class Recorder { Idle, Recording, PlayingBack };

    // The graph member is declared before values, so it is already set when the defaults are read
    // from it. The body uses graph as well, because source has been moved from.
    Instance(Animator& owner, std::shared_ptr<AnimatorGraph> source)
        : animator(owner), graph(std::move(source)), values(graph->parameters.Defaults()) {
        for (const auto& behaviour : graph->behaviours) behaviours.push_back(Clone(*behaviour));
        layers.reserve(graph->layers.size());
        for (const GraphLayer& layer : graph->layers)
            layers.emplace_back(owner, layer, values, behaviours);
    }

    // Builds the rig on first use and again after a Reset of a graph with bones. The posesAllBones
    // setting is passed in at these moments, so a change reaches an existing rig at its next
    // rebuild.
    Rig& GetRig() {
        if (!rig || std::exchange(needsBinding, false)) {
            rig.emplace(*graph, animator.Object(), PerApplication<Animators>().posesAllBones);
        }
        return *rig;
    }

    // A layer without weight adds nothing here, although Advance still evaluates it. IK comes
    // after Apply, so goals are reached from the blended pose; a graph without bones never raises
    // OnIKPass.
    void Pose() {
        if (graph->clips.empty()) return;
        Rig& bound = GetRig();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].weight > 0)
                bound.Blend(layers[i].Motion().Samples(), layers[i].weight, &graph->layers[i]);
        }
        bound.Apply();
        if (graph->bones.empty()) return;
        IKGoals goals;
        animator.OnIKPass(goals);
        bound.Reach(goals);
    }

    // The raised count is how an Advance or Play in progress learns of the reset. Values are
    // overwritten in place, so the vector keeps its storage. The recorder and its poses stay as
    // they are.
    void Reset() {
        ++resets;
        std::ranges::copy(graph->parameters.Defaults(), values.begin());
        for (StateMachine& layer : layers) layer.Reset();
        // Bones may be rebuilt while the object is switched off.
        needsBinding = !graph->bones.empty();
    }

    // An index out of range gives null, which the callers turn into a zero result or a skipped
    // write.
    StateMachine* Layer(int index) {
        return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
    }

    Animator& animator;
    const std::shared_ptr<AnimatorGraph> graph;
    std::vector<float> values;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    std::vector<StateMachine> layers;
    std::optional<Rig> rig;
    bool needsBinding = false;
    unsigned resets = 0;
    PoseRecording recording;
    Recorder recorder = Recorder::Idle;
};

Animator::Animator() = default;
Animator::~Animator() = default;

bool Animator::PosesAllBones() {
    return PerApplication<Animators>().posesAllBones;
}

void Animator::SetPosesAllBones(bool all) {
    PerApplication<Animators>().posesAllBones = all;
}

// Const because getters make the instance on demand. Without a graph _instance is null already, as
// SetGraph drops both together.
Animator::Instance* Animator::MakeInstance() const {
    if (_graph) _instance = std::make_shared<Instance>(const_cast<Animator&>(*this), _graph);
    return _instance.get();
}

// The Reset before the drop matters when a hook calls this: the running Advance still holds the
// old instance and stops once it sees the changed count.
void Animator::SetGraph(std::shared_ptr<AnimatorGraph> graph) {
    if (_instance) _instance->Reset();
    _instance.reset();
    _graph = std::move(graph);
}

std::span<const std::shared_ptr<StateBehaviour>> Animator::Behaviours() const {
    if (const Instance* instance = GetInstance()) return instance->behaviours;
    return {};
}

float Animator::GetFloat(HashedName parameter) const {
    const int index = _graph ? _graph->parameters.Find(parameter.hash) : -1;
    return index < 0 ? 0 : GetInstance()->values[index];
}

void Animator::SetFloat(HashedName parameter, float value) {
    const int index = _graph ? _graph->parameters.Find(parameter.hash) : -1;
    if (index >= 0) GetInstance()->values[index] = value;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const StateMachine* machine = _graph ? GetInstance()->Layer(layer) : nullptr;
    return machine ? machine->Info() : AnimatorStateInfo{};
}

float Animator::LayerWeight(int layer) const {
    const StateMachine* machine = _graph ? GetInstance()->Layer(layer) : nullptr;
    return machine ? machine->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (StateMachine* machine = _graph ? GetInstance()->Layer(layer) : nullptr)
        machine->weight = Clamp01(weight);
}

void Animator::Play(HashedName state, float normalizedTime) {
    if (!GetInstance()) return;
    const std::shared_ptr<Instance> instance = _instance;
    const unsigned resets = instance->resets;
    const bool isActive = Object().IsActiveInHierarchy();
    const auto play = [&](StateMachine& layer) {
        return layer.Play(state.hash, normalizedTime, isActive);
    };
    // Stops at the first layer that accepts the state, so a state of the same name in a later
    // layer is left alone.
    if (!std::ranges::any_of(instance->layers, play)) {
        Log::Error("{}: the graph '{}' has no such state to play", Object().Path(),
                   _graph->AssetName());
    } else if (IsActiveAndEnabled() && resets == instance->resets) {
        instance->Pose();
    }
}

void Animator::Advance(float seconds) {
    if (!GetInstance() || _instance->recorder == Instance::Recorder::PlayingBack) return;
    // A hook may switch the object off, or give the animator another graph.
    const std::shared_ptr<Instance> instance = _instance;
    const unsigned resets = instance->resets;
    for (StateMachine& layer : instance->layers) {
        layer.Evaluate(seconds * speed);
        // After a reset the remaining layers are not evaluated, and nothing is posed or recorded.
        if (resets != instance->resets) return;
    }
    instance->Pose();
    // Recorded after Pose, so the stored pose includes what IK did.
    if (instance->recorder == Instance::Recorder::Recording)
        instance->recording.Add(Time::Now(), instance->GetRig());
}

float Animator::ClipLength(std::string_view clip) const {
    const AnimationClip* found = _graph ? _graph->FindClip(clip) : nullptr;
    return found ? found->length : 0;
}

float Animator::FirstClipLength() const {
    return _graph && !_graph->clips.empty() ? _graph->clips.front()->length : 0;
}

void Animator::SampleClip(std::string_view clip, float seconds) {
    const AnimationClip* found = _graph ? _graph->FindClip(clip) : nullptr;
    if (!found) {
        Log::Error("{}: there is no clip '{}' to sample", Object().Path(), clip);
        return;
    }
    // For a clip of 2 seconds sampled at 0.5, the phase is 0.25.
    const ClipSample sample{found, 1, InverseLerp(0, found->length, seconds)};
    // A temporary rig over all bones, so the states, parameters and recording of the instance are
    // not touched.
    Rig whole(*_graph, Object(), true);
    whole.Blend({&sample, 1}, 1, nullptr);
    whole.Apply();
}

void Animator::StartRecording(int frameCount) {
    Instance* instance = GetInstance();
    if (!instance) return;
    // This also ends a playback, so Advance moves the graph again.
    instance->recorder = Instance::Recorder::Recording;
    instance->recording.Restart(std::max(frameCount, 0), instance->GetRig());
    instance->recording.Add(Time::Now(), instance->GetRig());
}

// Only the mode changes, so the poses remain for playback. A call during playback does nothing.
void Animator::StopRecording() {
    if (_instance && _instance->recorder == Instance::Recorder::Recording)
        _instance->recorder = Instance::Recorder::Idle;
}

void Animator::StartPlayback() {
    if (_instance) _instance->recorder = Instance::Recorder::PlayingBack;
}

void Animator::StopPlayback() {
    if (_instance && _instance->recorder == Instance::Recorder::PlayingBack)
        _instance->recorder = Instance::Recorder::Idle;
}

float Animator::RecorderStartTime() const {
    return _instance ? _instance->recording.StartTime() : 0;
}

float Animator::RecorderStopTime() const {
    return _instance ? _instance->recording.StopTime() : 0;
}

void Animator::SetPlaybackTime(float gameTime) {
    if (!_instance || _instance->recorder != Instance::Recorder::PlayingBack) return;
    _instance->recording.Show(gameTime, _instance->GetRig());
}

void Animator::OnEnable() {
    PerApplication<Animators>().running.Add(*this);
}

// Switching off just the component keeps states and parameters, so it resumes where it stood. They
// are reset only when the object is inactive or the animator is destroyed.
void Animator::OnDisable() {
    PerApplication<Animators>().running.Remove(*this);
    if (_instance && (!Object().IsActiveInHierarchy() || IsDestroyed())) _instance->Reset();
}

}  // namespace Engine
