#pragma once

#include "engine/scene/component.h"

namespace Engine::UI {
class Text;
}

namespace Championship {

/// A tester's plain view of the franchise league: the season and level, every round's fixtures
/// and results, and the table. It is filled whenever it is shown, and only for that league.
class TestDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> MainHeader, Fixtures, Table;
    Engine::Ref<Engine::SceneObject> FixturesObject, TableObject;
    float LineHeight = 34;  ///< units a line of the fixtures and the table takes

private:
    void OnEnable() override;
    void Fit(Engine::SceneObject& object, const std::string& text) const;
};

}  // namespace Championship
