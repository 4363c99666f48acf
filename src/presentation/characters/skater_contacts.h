#pragma once

#include <array>

#include "engine/scene/component.h"

namespace HockeyBase {

/// Every clip has the hands on the stick and the skates on the ice, but a blend of two clips does
/// not. This bends a skater's limbs back into contact. It moves nothing that play reads.
class SkaterContacts : public Engine::Component {
public:
    void OnStart() override;
    void LateUpdate() override;

private:
    using Bone = Engine::Ref<Engine::SceneObject>;

    /// `hold` is how far from the shaft a hand is still taken to be holding it.
    void GripShaft(Engine::SceneObject& hand, float hold) const;
    void KeepAboveIce(Engine::SceneObject& foot) const;

    Bone _stick, _topHand, _lowerHand;
    std::array<Bone, 2> _feet;
};

}  // namespace HockeyBase
