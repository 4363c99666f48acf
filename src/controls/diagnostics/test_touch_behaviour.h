#pragma once

#include <map>
#include <vector>

#include "controls/input/touch/wexmoor_touch/touch_manager.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/drawing/sprite.h"

namespace Engine::UI {
class Toggle;
}

namespace WexmoorGameControls {

/// Marks one touch record: an image with a text below it.
class Crosshair : public Engine::Component {
public:
    Engine::UI::Sprite Normal;
    Engine::UI::Sprite Down;
    Engine::UI::Sprite Up;

    void SetColor(Engine::Color color);
    void SetNormal() { SetSprite(Normal); }
    void SetDown() { SetSprite(Down); }
    void SetUp() { SetSprite(Up); }
    /// From the bottom left corner of its parent.
    void SetPosition(float x, float y);

private:
    void SetSprite(const Engine::UI::Sprite& sprite);
};

/// The touch test screen. It polls the touches itself, so it cannot share a scene with the hub.
class TestTouchBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Toggle> LegacyToggle;
    Engine::Ref<Engine::UI::Toggle> EnableToggle;
    std::vector<Engine::Ref<Crosshair>> Crosshairs;

private:
    void OnCreate() override;
    void Update() override;
    void Mark(const WexmoorTouch::TouchUpdate& touch);

    std::map<int, Engine::Color> _colors;  ///< by pointer
    std::size_t _crosshairIndex = 0;
};

}  // namespace WexmoorGameControls
