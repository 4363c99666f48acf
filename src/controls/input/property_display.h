#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine::UI {
class Graphic;
}

namespace WexmoorGameControls {

class GameControls;

/// Follows one of the named flags of the hub above it. A flag that was never set is false.
class PropertyDisplay : public Engine::Component {
public:
    std::string PropertyName;

private:
    void OnCreate() override;
    void Update() override;
    virtual void Show(bool propertyValue) = 0;

    Engine::Ref<GameControls> _gameControls;
    bool _propertyValue = false;
};

class PropertyColor : public PropertyDisplay {
public:
    Engine::Color ColorWhenTrue = Engine::kWhite;
    Engine::Color ColorWhenFalse = Engine::kWhite;
    Engine::Ref<Engine::UI::Graphic> Target;

private:
    void Show(bool propertyValue) override;
};

/// In content their targets are `Image` and `Text`.
class ImagePropertyColor : public PropertyColor {};
class TextPropertyColor : public PropertyColor {};

/// Shows or hides its own object. Once that is hidden, something else must show it again.
class PropertyVisibility : public PropertyDisplay {
public:
    bool VisibleWhenTrue = true;

private:
    void Show(bool propertyValue) override;
};

}  // namespace WexmoorGameControls
