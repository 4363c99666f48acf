/*
 * Registers the scene field's type, which content gives as the plain text of a node.
 */
#include "shell/scene_field.h"

#include "engine/content/reading/node.h"
#include "engine/core/type_table.h"

namespace Shell {

ENGINE_TYPE(SceneField)
    .Field("m_SceneName", &SceneField::m_SceneName)
    .Parse([](SceneField& field, const Engine::Node& node) { field.m_SceneName = node.Text(); });

}  // namespace Shell
