#pragma once

#include "engine/core/ref.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Club {
class HockeyTeamData;
}

namespace Championship {

class Fixture;
class HockeyChampionshipBase;

/// One side of a fixture as a screen shows it.
struct FixtureSide {
    const Engine::Ref<Engine::UI::Text>& name;
    const Engine::Ref<Engine::UI::Image>& shirt;
    const Engine::Ref<Engine::UI::Text>& overall;
    const Engine::Ref<Engine::UI::Image>& radial;  ///< filled to the overall out of 100
};

/// The names, shirts and overalls of both sides: the user's side shows `userOverall`, the other
/// its team's.
void ShowFixtureSides(HockeyChampionshipBase& championship, int homeId, int awayId,
                      float userOverall, const FixtureSide& home, const FixtureSide& away);
/// The user's fixture: both sides, the user's with the overall of the deck that the championship
/// plays, and the user's icon on his side.
void ShowUserFixture(HockeyChampionshipBase& championship, const Fixture& fixture,
                     const FixtureSide& home, const FixtureSide& away,
                     const Engine::Ref<Engine::SceneObject>& homeUserIcon,
                     const Engine::Ref<Engine::SceneObject>& awayUserIcon);
/// The team's home or away shirt; nothing without a team.
void ShowShirt(const Engine::Ref<Engine::UI::Image>& image, const Club::HockeyTeamData* team,
               bool homeKit);

}  // namespace Championship
