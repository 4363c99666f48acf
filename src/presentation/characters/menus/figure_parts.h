#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

namespace HockeyBase {

/// Dresses a copy of the model of all parts by switching parts on and off, where a match would
/// merge them: for portraits and the figures in menus, which change clothes often.
class FigureParts {
public:
    static void HideAll(const Engine::SceneObject& figure);
    /// Shows those of the parts that exist at their finest. Without a material they keep their own.
    static void Show(const Engine::SceneObject& figure, const std::vector<std::string>& paths,
                     const std::shared_ptr<Engine::Material>& material = nullptr);
};

}  // namespace HockeyBase
