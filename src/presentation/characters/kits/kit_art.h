#pragma once

#include <memory>

#include "engine/ui/drawing/sprite.h"
#include "match/rules/rulebook.h"

namespace Engine {
class Material;
}

// The flat shirts and number badges of the menus and the HUD. Show a sprite with the material
// that goes with it; every material is a new copy.
namespace HockeyBase {

class KitData;
class TeamData;

/// Empty if the kit is not one of ours.
Engine::UI::Sprite GetKit2DSprite(const KitData& kit);
std::shared_ptr<Engine::Material> GetKit2DMaterial(const KitData& kit);

/// A team without kits counts as wearing a blank white one.
Engine::UI::Sprite GetKit2DSprite(const TeamData& team, bool homeKit);
std::shared_ptr<Engine::Material> GetKit2DMaterial(const TeamData& team, bool homeKit);
/// For the sprite "Kits2D/badge" behind a shirt number.
std::shared_ptr<Engine::Material> GetCircleMaterial(const TeamData& team, bool homeKit,
                                                    Rulebook::KitRule kitRule);

}  // namespace HockeyBase
