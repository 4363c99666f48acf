/*
 * Turns the club's stored indices into kit textures and colours by asking the team manager, which
 * holds the tables, and draws default names. GetKit joins these lookups into one kit. Nothing is
 * cached here, so a changed index shows at the next call.
 */
#include "club/franchise_team_info.h"

#include "club/franchise_team_manager.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "match/teams/kit_data.h"

namespace Club {

ENGINE_ENUM(FranchiseTeamInfo::Region)
    .StoredAs("FranchiseTeamInfo+Region")
    .Values({"NorthAmerica", "Russia", "Europe", "RestOfWorld"});

ENGINE_TYPE(FranchiseTeamInfo)
    .Field("TeamName", &FranchiseTeamInfo::TeamName)
    .Field("Abbreviation", &FranchiseTeamInfo::Abbreviation)
    .Field("HomeRegion", &FranchiseTeamInfo::HomeRegion)
    .Field("KitSelection", &FranchiseTeamInfo::KitSelection)
    .Field("PrimaryColourIndex", &FranchiseTeamInfo::PrimaryColourIndex)
    .Field("SecondaryColourIndex", &FranchiseTeamInfo::SecondaryColourIndex);

void FranchiseTeamInfo::SelectRandomTeamName() {
    constexpr int kDefaultNames = 10;
    // One name alone is enough to stop the draw; the other then stays absent.
    if (TeamName || Abbreviation) return;
    // A single draw serves both texts, so the abbreviation belongs to the name: 3 gives
    // DefaultTeamName/Name003 and DefaultTeamName/Abbreviation003.
    const int drawn = Engine::Random::Range(0, kDefaultNames);
    const auto text = [drawn](const char* kind) {
        return Engine::Localization::Translate(
            Engine::Format("{0}/{1}{2:000}", "DefaultTeamName", kind, drawn));
    };
    TeamName = text("Name");
    Abbreviation = text("Abbreviation");
}

std::string FranchiseTeamInfo::GetKitTextureName() const {
    const FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager ? manager->GetKitTextureName(KitSelection) : "";
}

std::string FranchiseTeamInfo::GetAwayKitTextureName() const {
    const FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager ? manager->GetAwayKitTextureName(KitSelection) : "";
}

Engine::Color FranchiseTeamInfo::GetPrimaryColour() const {
    // Not const, because GetColour may write to the palette.
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager ? manager->GetColour(PrimaryColourIndex) : Engine::kBlack;
}

Engine::Color FranchiseTeamInfo::GetSecondaryColour() const {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    // White stands in only for a missing manager; an index outside the palette gives black here
    // too.
    return manager ? manager->GetColour(SecondaryColourIndex) : Engine::kWhite;
}

HockeyBase::KitData FranchiseTeamInfo::GetKit(bool home) const {
    const std::string pattern = home ? GetKitTextureName() : GetAwayKitTextureName();
    // White takes the first colour's place and the club's primary colour moves to the second, so
    // the secondary is not used.
    if (!home && pattern.empty())
        return {GetKitTextureName(), true, Engine::kWhite, GetPrimaryColour()};
    return {pattern, true, GetPrimaryColour(), GetSecondaryColour()};
}

}  // namespace Club
