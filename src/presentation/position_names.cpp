/*
 * Maps a position to a translation key and looks it up on each call, so a label held by a caller
 * doesn't follow a later change of language.
 */
#include "presentation/position_names.h"

#include "engine/text/localization.h"

namespace HockeyBase {

std::string PositionShortName(PlayerPosition position) {
    using enum PlayerPosition;
    using Engine::Localization::Translate;
    switch (position) {
        case Center: return Translate("PlayerCardDetails/Center");
        case LeftWing: return Translate("PlayerCardDetails/LeftWing");
        case RightWing: return Translate("PlayerCardDetails/RightWing");
        // The key says Defence where the enumerator says Defend, so keys can't be built from
        // enumerator names.
        case LeftDefend: return Translate("PlayerCardDetails/LeftDefence");
        case RightDefend: return Translate("PlayerCardDetails/RightDefence");
        case GoalieOrExtra: return Translate("PlayerCardDetails/Goalie");
        default: return {};
    }
}

}  // namespace HockeyBase
