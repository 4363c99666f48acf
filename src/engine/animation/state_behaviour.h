#pragma once

#include "engine/animation/name_hash.h"
#include "engine/content/asset.h"
#include "engine/core/ref.h"

namespace Engine {

class Animator;

struct AnimatorStateInfo {
    int shortNameHash = 0;  ///< of the state's own name, without its machines'
    int tagHash = 0;
    float normalizedTime = 0;  ///< passes of its motion so far; it goes on beyond 1
    float length = 0;          ///< seconds of one pass

    bool IsName(HashedName name) const { return shortNameHash == name.hash; }
    bool IsTag(HashedName tag) const { return tagHash == tag.hash; }
};

/// Code on a state or machine of an animator graph. Every animator has its own copy, made from the
/// described fields, for as long as it lives. One on a machine also gets the state hooks of every
/// state inside. Describe a subclass with `ENGINE_TYPE(Mine, Engine::StateBehaviour)`.
class StateBehaviour : public Asset, public Tracked {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// In every evaluation that takes no transition.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
    /// After each root-motion step of an animator that applies root motion.
    virtual void OnStateMove(Animator&, const AnimatorStateInfo&) {}
    virtual void OnMachineEnter(Animator&) {}
    virtual void OnMachineExit(Animator&) {}
};

}  // namespace Engine
