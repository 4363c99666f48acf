#pragma once

#include <string>
#include <vector>

#include "engine/scene/service.h"

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Shell {

struct DebugOption;

/// The testers' console: a panel generated from the option table, with its categories down the
/// side. It lives through scene loads, so it opens in the menus and in a match alike, and is made
/// of the interface's own controls, so it works by touch, pad and keys.
class DebugConsole : public Engine::Service<DebugConsole> {
public:
    Engine::Ref<Engine::SceneObject> Panel;
    Engine::Ref<Engine::SceneObject> Categories;  ///< where the category tabs go
    Engine::Ref<Engine::SceneObject> Options;     ///< where the rows of one category go
    float ReadoutSeconds = 0.5f;                  ///< real seconds between refreshes of readouts

    bool IsOpen() const;
    /// Only with debug access.
    void Open();
    void Close();
    void Choose(const std::string& category);
    const std::string& ChosenCategory() const { return _category; }

private:
    struct Row {
        const DebugOption* option;
        Engine::Ref<Engine::UI::Text> value;
        Engine::Ref<Engine::UI::Toggle> toggle;
    };

    void Update() override;
    void AddRow(const DebugOption& option);
    void Refresh(const Row& row) const;
    void Step(const DebugOption& option, float direction);

    std::string _category;
    std::vector<Row> _rows;
    float _refreshedAt = 0;
};

}  // namespace Shell
