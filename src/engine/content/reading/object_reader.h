#pragma once

#include "engine/content/reading/template_library.h"

namespace Engine {

/// Fills a new, inactive object from the document of a template or scene, and returns the names
/// that it exposes.
TemplateLibrary::Exposed ReadObjectTree(SceneObject& root, const Node& document);

}  // namespace Engine
