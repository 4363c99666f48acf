/*
 * Registers a mode definition's three text fields and supplies the default makers of fixtures and
 * sides.
 */
#include "competitions/framework/championship_data.h"

#include "competitions/framework/fixture.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"

namespace Championship {

ENGINE_TYPE(ChampionshipData, Engine::Asset)
    .Field("SaveFileName", &ChampionshipData::SaveFileName)
    .Field("DisplayName", &ChampionshipData::DisplayName)
    .Field("InternalName", &ChampionshipData::InternalName);

std::shared_ptr<Fixture> ChampionshipData::CreateFixture() const {
    // The fixture's constructor asks this same definition for both sides, so a mode that overrides
    // only CreateFixtureResultTeam still gets its own kind here.
    return std::make_shared<Fixture>(*this);
}

std::shared_ptr<FixtureResultTeam> ChampionshipData::CreateFixtureResultTeam() const {
    return std::make_shared<FixtureResultTeam>();
}

std::string ChampionshipData::GetDisplayName() const {
    // An empty translation falls back to the raw field.
    const std::string translated = Engine::Localization::Translate(DisplayName);
    return translated.empty() ? DisplayName : translated;
}

}  // namespace Championship
