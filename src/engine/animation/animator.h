#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/ik_goals.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

class AnimatorGraph;

enum class AnimatorUpdateMode {
    Normal,    ///< after the updates
    Early,     ///< before them
    Unscaled,  ///< after them, on real time
};

/// Runs a graph of states that pose the bones and move the properties below its object. See
/// docs/animation.md. Parameters that the graph does not declare read as zero and ignore writes.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;
    float speed = 1;
    /// Raised after each pose, for listeners to fill in goals that start with no weight.
    Event<IKGoals&> OnIKPass;

    /// While this is off, which is for runs that draw nothing, only the bones that play reads move.
    static void SetPosesAllBones(bool all);
    static bool PosesAllBones();

    const std::shared_ptr<AnimatorGraph>& Graph() const { return _graph; }
    void SetGraph(std::shared_ptr<AnimatorGraph> graph);

    bool GetBool(HashedName parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(HashedName parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(HashedName parameter) const;
    void SetBool(HashedName parameter, bool value) { SetFloat(parameter, value); }
    void SetInteger(HashedName parameter, int value) {
        SetFloat(parameter, static_cast<float>(value));
    }
    void SetFloat(HashedName parameter, float value);
    /// It stays set until a transition consumes it, or it is reset.
    void SetTrigger(HashedName parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(HashedName parameter) { SetFloat(parameter, 0); }

    /// Before the first evaluation, the state that the layer starts in by default.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    /// Goes to a state of any layer now, or on activation if the object is not active.
    void Play(HashedName state, float normalizedTime = 0);
    /// One evaluation by hand.
    void Advance(float seconds);

    /// In the graph's written order; subclasses match.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : Behaviours()) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& behaviour : Behaviours()) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
        }
        return found;
    }

    /// Seconds; 0 if the graph has no such clip.
    float ClipLength(std::string_view clip) const;
    float FirstClipLength() const;
    /// Poses everything as one clip has it at this time, whatever the states say.
    void SampleClip(std::string_view clip, float seconds);

    /// Keeps the finished poses of the last `frameCount` evaluations, starting with the present
    /// one.
    void StartRecording(int frameCount);
    void StopRecording();
    /// In playback the graph stands still: no transitions, hooks or events.
    void StartPlayback();
    void StopPlayback();
    /// The game times of the oldest and the newest pose kept.
    float RecorderStartTime() const;
    float RecorderStopTime() const;
    void SetPlaybackTime(float gameTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend struct TypeTable;
    struct Instance;

    /// Made at first use; null without a graph.
    Instance* GetInstance() const { return _instance ? _instance.get() : MakeInstance(); }
    Instance* MakeInstance() const;
    std::span<const std::shared_ptr<StateBehaviour>> Behaviours() const;

    std::shared_ptr<AnimatorGraph> _graph;
    mutable std::shared_ptr<Instance> _instance;
};

}  // namespace Engine
