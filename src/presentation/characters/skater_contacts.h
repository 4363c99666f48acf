#pragma once

#include <array>

#include "engine/scene/component.h"

namespace HockeyBase {

class Player;
class Puck;

/// Every clip has the hands on the stick and the skates on the ice, but a blend of two clips does
/// not, and the puck that he carries is not always where his clip holds it. This brings a skater's
/// stick back to the puck and his limbs back into contact. It moves nothing that play reads.
class SkaterContacts : public Engine::Component {
public:
    void OnStart() override;
    void LateUpdate() override;

private:
    using Bone = Engine::Ref<Engine::SceneObject>;

    const Puck* CarriedPuck() const;
    /// The boards and other players' bodies hold a carried puck back from where his clip has the
    /// blade, and a blade that swept on would pass through them.
    void MeetCarriedPuck(const Puck& puck);

    /// `hold` is how far from the shaft a hand is still taken to be holding it.
    void GripShaft(Engine::SceneObject& hand, float hold) const;
    void KeepAboveIce(Engine::SceneObject& foot) const;

    Engine::Ref<Player> _player;  ///< none on a figure that is only shown
    Bone _stick, _topHand, _lowerHand, _puckBone;
    std::array<Bone, 2> _feet;
};

}  // namespace HockeyBase
