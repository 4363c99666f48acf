/*
 * Carries a team's name, kits and arena between users as plain strings and integers. It is filled
 * from a database team or from the user's franchise, and later written over a match team. Values
 * without a source leave the field as it was when filling. When applying, an unknown kit texture,
 * scene or console falls back to what the match team already has.
 */
#include "club/decks/transferable_team_info.h"

#include "club/economy_controller.h"
#include "club/franchise.h"
#include "engine/core/type_table.h"
#include "match/match_generator.h"
#include "match/rink/stadium.h"
#include "match/teams/kit_data.h"

namespace Club {

using HockeyBase::KitData;
using KitInfo = TransferableTeamInfo::KitInfo;

ENGINE_TYPE(KitInfo)
    .StoredAs("TransferableTeamInfo+KitInfo")
    .Field("TextureName", &KitInfo::TextureName)
    .Field("Colour1", &KitInfo::Colour1)
    .Field("Colour2", &KitInfo::Colour2);

ENGINE_TYPE(TransferableTeamInfo)
    .Field("TeamName", &TransferableTeamInfo::TeamName)
    .Field("Abbreviation", &TransferableTeamInfo::Abbreviation)
    .Field("HomeKit", &TransferableTeamInfo::HomeKit)
    .Field("AwayKit", &TransferableTeamInfo::AwayKit)
    .Field("StadiumSceneName", &TransferableTeamInfo::StadiumSceneName)
    .Field("CentreConsole", &TransferableTeamInfo::CentreConsole);

namespace {

/// A jumbotron's item id ends in its model's number, in two digits.
constexpr int kMostConsoles = 99;

KitInfo Describe(const KitData& kit) {
    return {kit.KitTextureName, TransferableTeamInfo::ColorToInt(kit.BaseColour),
            TransferableTeamInfo::ColorToInt(kit.SecondColour)};
}

}  // namespace

// Red ends up in the highest byte and alpha in the lowest. Opaque red packs to 0xFF0000FF, which
// is negative as an `int`. Clamping keeps a channel above 1 from spilling into its neighbour.
int TransferableTeamInfo::ColorToInt(Engine::Color colour) {
    unsigned packed = 0;
    for (const float channel : {colour.r, colour.g, colour.b, colour.a})
        packed = packed << 8 | Engine::RoundToInt(Engine::Clamp01(channel) * 255);
    return static_cast<int>(packed);
}

Engine::Color TransferableTeamInfo::IntToColor(int value) {
    // The shift needs an unsigned value; on a negative `int` it would fill the top with sign bits.
    // For 0xFF0000FF it leaves 0xFF0000 as the colour, and the low byte, 255, gives an alpha of 1.
    const auto packed = static_cast<unsigned>(value);
    return Engine::Color::FromHex(packed >> 8, static_cast<float>(packed & 255) / 255);
}

void TransferableTeamInfo::PopulateFromTeamData(const HockeyBase::TeamData& teamData) {
    TeamName = teamData.TeamName;
    Abbreviation = teamData.Abbreviation;
    if (teamData.HomeKit()) HomeKit = Describe(*teamData.HomeKit());
    if (teamData.AwayKit()) AwayKit = Describe(*teamData.AwayKit());
    StadiumSceneName = teamData.StadiumSceneName;
    CentreConsole = teamData.CentreConsole;
}

// An unset name or abbreviation becomes empty. Without an economy controller the stadium and
// console keep their values, and a user without a jumbotron model keeps the console.
void TransferableTeamInfo::PopulateFromFranchise(const Franchise& franchise) {
    const FranchiseTeamInfo& club = franchise.TeamInfo();
    TeamName = club.TeamName.value_or("");
    Abbreviation = club.Abbreviation.value_or("");
    HomeKit = Describe(club.GetKit(/*home=*/true));
    AwayKit = Describe(club.GetKit(/*home=*/false));
    if (const EconomyController* economy = EconomyController::Instance()) {
        StadiumSceneName = HockeyBase::MatchGenerator::GetRemappedSceneName(
            economy->GetUserStadiumItemName(), true);
        CentreConsole = economy->GetUserJumbotronModelIndex().value_or(CentreConsole);
    }
}

void TransferableTeamInfo::ApplyToTeamData(HockeyBase::TeamData& team) const {
    team.TeamName = TeamName;
    team.Abbreviation = Abbreviation;
    for (auto& kit : team.Kits) {
        // The first kit takes the home details, and any other takes the away ones.
        const KitInfo& info = &kit == &team.Kits.front() ? HomeKit : AwayKit;
        KitData theirs{info.TextureName, true, IntToColor(info.Colour1), IntToColor(info.Colour2)};
        // Only the texture name falls back to the kit being replaced; the sender's colours stay.
        if (!theirs.GetKitTexture()) theirs.KitTextureName = kit->KitTextureName;
        // Puts a new object in place instead of editing the old kit, which other holders of the
        // shared pointer may still use.
        kit = std::make_shared<KitData>(theirs);
    }
    if (HockeyBase::Stadium::IsScene(StadiumSceneName)) team.StadiumSceneName = StadiumSceneName;
    // The upper bound is exclusive: 98 is accepted, while 99 or a negative number leaves the
    // team's own console.
    if (CentreConsole >= 0 && CentreConsole < kMostConsoles) team.CentreConsole = CentreConsole;
}

}  // namespace Club
