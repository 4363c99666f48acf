/*
 * Builds the trophy of a title just won from a template and removes it again. SetTrophy picks the
 * template by kind and tier, translates the message and places the new instance under
 * TrophyParent; its result tells the caller whether there is anything to open. ClearShown, used by
 * SetTrophy and OnDisable, keeps at most one instance alive.
 */
#include "competitions/franchise/trophy_awarded_popup.h"

#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "shell/menus/menu_navigation.h"

namespace Championship {

using Shell::UserStats;

ENGINE_TYPE(TrophyAwardedPopup, Engine::Component)
    .Field("TrophyParent", &TrophyAwardedPopup::TrophyParent)
    .Field("Trophies", &TrophyAwardedPopup::Trophies)
    .Field("PromotionTrophies", &TrophyAwardedPopup::PromotionTrophies)
    .Field("Message", &TrophyAwardedPopup::Message)
    .Field("MenuNavigation", &TrophyAwardedPopup::MenuNavigation)
    .Method("SetTrophy", &TrophyAwardedPopup::SetTrophy)
    .Method("Close", &TrophyAwardedPopup::Close);

bool TrophyAwardedPopup::SetTrophy(const UserStats::LeagueChampionship& trophy) {
    const std::string* model = nullptr;
    const char* term = nullptr;
    // A negative tier becomes a huge index here, so both cases below test trophy.Tier before they
    // use this value.
    const auto tier = static_cast<std::size_t>(trophy.Tier);
    switch (trophy.Type) {
        case UserStats::TrophyType::Promotion:
            if (trophy.Tier < 0 || PromotionTrophies.empty()) return false;
            // A tier without a pennant of its own takes the first.
            model = &PromotionTrophies[tier < PromotionTrophies.size() ? tier : 0];
            term = kPromotionTerm;
            break;
        case UserStats::TrophyType::Champions:
            // Cups have no fallback as pennants do: with six templates, tier 5 takes the last and
            // tier 6 gives false.
            if (trophy.Tier < 0 || tier >= Trophies.size()) return false;
            model = &Trophies[tier];
            term = kChampionsTerm;
            break;
        default: return false;
    }
    if (Message) Message->SetValue(Engine::Localization::Translate(term));
    // The previous trophy goes first, so a second call during one showing does not leave two side
    // by side.
    ClearShown();
    if (!TrophyParent) return false;
    _shown = &Engine::Instantiate(*model, TrophyParent.Get());
    return true;
}

void TrophyAwardedPopup::Close() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

void TrophyAwardedPopup::OnEnable() {
    if (TrophyParent) TrophyParent->SetActive(true);
}

void TrophyAwardedPopup::OnDisable() {
    ClearShown();
    if (TrophyParent) TrophyParent->SetActive(false);
}

void TrophyAwardedPopup::ClearShown() {
    if (!_shown) return;
    _shown->SetActive(false);
    Engine::Destroy(_shown.Get());
    _shown = nullptr;
}

}  // namespace Championship
