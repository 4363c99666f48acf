#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {
class LightCone;
class Material;
class Renderer;
}  // namespace Engine

namespace HockeyBase {

class Match;
class StadiumLightBehaviourBase;

/// A show light. Its group updates it, and it updates the behaviours on and below it.
class StadiumLightBase : public Engine::Component {
public:
    /// Null before `Setup`.
    Match* GetMatch() const { return _match; }
    virtual void Setup(Match* match);
    virtual void SetLightColor(Engine::Color) {}
    void UpdateLight();

    void SetRotationToTargetPosition(Engine::Vector3 targetPosition);
    void SetRotationToDirection(Engine::Vector3 direction);
    void MovePositionInDirection(Engine::Vector3 direction, float distance);

protected:
    void OnCreate() override;
    /// One of the home team's two colours, as bright to the eye as this grey.
    Engine::Color PickTeamColor(float luminance) const;

private:
    Engine::Ref<Match> _match;
    std::vector<Engine::Ref<StadiumLightBehaviourBase>> _lightBehaviours;
};

/// Leaves its place in a sequence empty.
class StadiumLightDisabled : public StadiumLightBase {};

/// A visible cone, dark until it is set up.
class StadiumLightBeam : public StadiumLightBase {
public:
    bool TeamColor = true;
    Engine::Color FixedColor = Engine::kWhite;
    Engine::Ref<Engine::Renderer> Pool;  ///< the patch that it throws on the ice, if any

    void Setup(Match* match) override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::LightCone> _lightBeam;
};

/// Points straight down.
class StadiumLightBeamCrowd : public StadiumLightBeam {
    void OnCreate() override;
};

/// The glare of a lamp.
class StadiumLightFlare : public StadiumLightBase {
public:
    float ForwardMoveDistance = 0.25f;  ///< out of its housing, in metres

protected:
    void OnCreate() override;
};

class StadiumLightFlareColor : public StadiumLightFlare {
public:
    void Setup(Match* match) override;
    void SetLightColor(Engine::Color color) override;
    void SetLightColorAsHomeTeamColor() { SetLightColor(PickTeamColor(1.0f)); }

private:
    void SetupNewMaterials();

    std::vector<std::shared_ptr<Engine::Material>> _newMaterials;
};

/// Looks outwards and down, at the stands.
class StadiumLightFlareColorCrowd : public StadiumLightFlareColor {
    void OnCreate() override;
};

/// Looks inwards and down, at the ice.
class StadiumLightFlareColorHighPerimeter : public StadiumLightFlareColor {
    void OnCreate() override;
};

}  // namespace HockeyBase
