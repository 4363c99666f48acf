#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

// State behaviours that only the graphs of menu figures name.
namespace HockeyBase {

/// Draws which of four moves the machine that it is on will play.
class RandomPlayerIdle : public Engine::StateBehaviour {
public:
    void OnMachineEnter(Engine::Animator& animator) override {
        const int idle = Engine::Random::Range(0, 4);
        Engine::Log::Info("Idle anim {}", idle);
        animator.SetInteger("AnimIdleId", idle);
    }
};
ENGINE_TYPE(RandomPlayerIdle, Engine::StateBehaviour);

/// Switches the animated object off once it has played a state tagged "OUT".
class DisableAnimatorParent : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override {
        if (state.IsTag("OUT")) animator.Object().SetActive(false);
    }
};
ENGINE_TYPE(DisableAnimatorParent, Engine::StateBehaviour);

}  // namespace HockeyBase
