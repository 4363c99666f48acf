#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/assets/property_block.h"

namespace Engine {
class Material;
}

namespace HockeyBase {

using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

/// Parts that are merged into one mesh at each level of detail.
struct CharacterSubDefinition {
    std::string Name;
    std::vector<std::string> ObjectNames;  ///< paths in the model of all parts, without the level
    MaterialList Materials;
    std::optional<Engine::PropertyBlock> PropertyBlock;
};

/// What one character is made of.
class CharacterDefinition {
public:
    std::string Name;
    std::vector<CharacterSubDefinition> SubDefinitions;

    void AddSubDefinition(std::string name, std::vector<std::string> objectNames,
                          MaterialList materials,
                          std::optional<Engine::PropertyBlock> propertyBlock = std::nullopt) {
        SubDefinitions.push_back({std::move(name), std::move(objectNames), std::move(materials),
                                  std::move(propertyBlock)});
    }
    int SubDefinitionCount() const { return static_cast<int>(SubDefinitions.size()); }
    const CharacterSubDefinition& Item(int index) const {
        return SubDefinitions.at(static_cast<std::size_t>(index));
    }
};

}  // namespace HockeyBase
