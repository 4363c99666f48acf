/*
 * Supplies the type entry and the match setter that observers inherit from `MatchObserver`.
 */
#include "match/match_observer.h"

#include "engine/core/type_table.h"
#include "match/match.h"

namespace HockeyBase {

ENGINE_TYPE(MatchObserver, Engine::Component);

void MatchObserver::SetMatch(Match* match) {
    _match = match;
}

}  // namespace HockeyBase
