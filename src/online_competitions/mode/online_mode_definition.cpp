/*
 * Turns a tier number into the name and number shown for it, and builds the mode that plays the
 * league. FindProgressionDataForTier picks the band a tier falls in, and that band then works out
 * the number or name. A tier below the first band has none and is shown as its plain number plus
 * one.
 */
#include "online_competitions/mode/online_mode_definition.h"

#include <algorithm>

#include "club/team_list.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "online_competitions/mode/online_mode.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Championship::HockeyChampionshipData;

using Band = OnlineModeDefinition::ProgressionData;

ENGINE_TYPE(OnlineModeDefinition::ProgressionData)
    .StoredAs("OnlineModeDefinition+ProgressionData")
    .Field("Tier", &Band::Tier)
    .Field("I2Name", &Band::I2Name, Engine::kTerm)
    .Field("BaseTier", &Band::BaseTier)
    .Field("InitialStars", &Band::InitialStars)
    .Field("TiersPerStar", &Band::TiersPerStar)
    .Field("IconName", &Band::IconName)
    .Field("IconColour", &Band::IconColour)
    .Field("TextBackgroundColour", &Band::TextBackgroundColour)
    .Field("TextForegroundColour", &Band::TextForegroundColour);

ENGINE_TYPE(OnlineModeDefinition, HockeyChampionshipData)
    .Field("TimesToPlay", &OnlineModeDefinition::TimesToPlay)
    .Field("NumberPromoted", &OnlineModeDefinition::NumberPromoted)
    .Field("Progression", &OnlineModeDefinition::Progression)
    .Field("MediumDifficultyStart", &OnlineModeDefinition::MediumDifficultyStart)
    .Field("HardDifficultyStart", &OnlineModeDefinition::HardDifficultyStart);

std::string Band::GetDisplayName(int tier) const {
    std::string name = Engine::Localization::Translate(I2Name);
    // Without a translation the term itself serves as the name, and its placeholder is still
    // filled in below.
    if (name.empty()) name = I2Name;
    const std::string number = std::to_string(GetDisplayTier(tier));
    // The search resumes after the inserted number, so every placeholder is replaced and inserted
    // text is not scanned again; 5 is the length of "{num}".
    for (std::size_t at = name.find("{num}"); at != std::string::npos;
         at = name.find("{num}", at + number.size()))
        name.replace(at, 5, number);
    return name;
}

// Whole steps only: with InitialStars 2, BaseTier 4 and TiersPerStar 3, tier 9 gives 2 + 5 / 3 = 3
// stars.
int Band::GetNumberOfStars(int tier) const {
    return InitialStars + (TiersPerStar > 0 ? (tier - BaseTier) / TiersPerStar : 0);
}

const Band& OnlineModeDefinition::DefaultProgression() {
    static const Band band{.InitialStars = 2, .TiersPerStar = 1, .IconName = "silver_shield"};
    return band;
}

std::shared_ptr<Championship::ChampionshipBase> OnlineModeDefinition::CreateChampionship() {
    return std::make_shared<OnlineMode>(
        std::static_pointer_cast<OnlineModeDefinition>(shared_from_this()));
}

// Stops at the first band above the tier, so Progression must stay sorted: with bands at 0, 5 and
// 10, tier 7 gets the band at 5.
const Band* OnlineModeDefinition::FindProgressionDataForTier(int tier) const {
    const Band* found = nullptr;
    for (const Band& band : Progression) {
        if (band.Tier > tier) break;
        found = &band;
    }
    return found;
}

// Matches by address, so pass a pointer into Progression; a copy, DefaultProgression or the last
// band gives null.
const Band* OnlineModeDefinition::GetNextProgressionData(const Band* band) const {
    for (std::size_t i = 0; i + 1 < Progression.size(); ++i) {
        if (&Progression[i] == band) return &Progression[i + 1];
    }
    return nullptr;
}

int OnlineModeDefinition::GetDisplayTier(int tier) const {
    const Band* band = FindProgressionDataForTier(tier);
    return band ? band->GetDisplayTier(tier) : tier + 1;
}

std::string OnlineModeDefinition::GetTierName(int tier) const {
    const Band* band = FindProgressionDataForTier(tier);
    return band ? band->GetDisplayName(tier) : std::to_string(tier + 1);
}

int OnlineModeDefinition::GetNumberOfTeamsForLevel(int level) const {
    return std::min(level + 5, GetNumberOfEligibleTeams());
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
