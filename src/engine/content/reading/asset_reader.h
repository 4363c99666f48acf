#pragma once

#include <memory>
#include <string>

#include "engine/content/reading/node.h"
#include "engine/core/type_info.h"

namespace Engine {

/// The class that a scalar names; a `ContentError` if there is none.
const TypeInfo& ReadTypeName(const Node& name);

/// A new object from a map with an optional `type:` and `from:`, as a pointer to `wanted`.
std::shared_ptr<void> ReadNewObject(const TypeInfo& wanted, const Node& node,
                                    const std::string& assetName = {});

/// Runs `step`. What it throws gets the node's file and line, unless it names a place of its own.
void ReportAt(const Node& node, const std::function<void()>& step);

}  // namespace Engine
