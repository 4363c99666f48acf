#pragma once

#include <string>

namespace Shell {

/// Names a scene. In content it is just the name.
struct SceneField {
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
};

}  // namespace Shell
