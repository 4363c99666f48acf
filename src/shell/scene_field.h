#pragma once

#include <string>

/// Names a scene. In content it is just the name.
struct SceneField {
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
};
