#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "shell/assets/menu_asset_references.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

// What the online league's screens share: they switch views and texts that may not be wired.

inline void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetValue(value);
}

/// The screen's own lookups, else the menus' one.
inline const Shell::MenuAssetReferences* Assets(
    const Engine::Ref<Shell::MenuAssetReferences>& own) {
    return own ? own.Get() : Shell::MenuAssetReferences::Instance();
}

inline WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi*
Client() {
    return WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi::
        instance();
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
