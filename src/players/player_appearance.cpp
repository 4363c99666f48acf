/*
 * Turns a player's looks into the names of model parts. BaseModelName() picks the model, the head
 * and hair functions number the parts within it, and SkinPartPaths() joins them. BodyType and
 * SkinToneOverlay play no part in the names.
 */
#include "players/player_appearance.h"

#include <fmt/format.h>

#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_ENUM(PlayerAppearance::PlayerBuild).Values({"Outfield", "Goalie"});
ENGINE_ENUM(PlayerAppearance::ModelGroup).Values({"WhiteOrAsian", "BlackOrPacific"});
ENGINE_ENUM(PlayerAppearance::FacialHairType).Values({"None", "ShortBeard", "LongBeard"});

ENGINE_TYPE(PlayerAppearance)
    .Field("BodyType", &PlayerAppearance::BodyType)
    .Field("FaceType", &PlayerAppearance::FaceType)
    .Field("HeadModel", &PlayerAppearance::HeadModel)
    .Field("HairStyle", &PlayerAppearance::HairStyle)
    .Field("FacialHair", &PlayerAppearance::FacialHair)
    .Field("HairColour", &PlayerAppearance::HairColour)
    .Field("SkinToneOverlay", &PlayerAppearance::SkinToneOverlay);

// This count is the step between styles in the head and hair numbering, so changing it renumbers
// the parts. A value outside the enum gives 0.
int PlayerAppearance::GetHairColours(ModelGroup faceType) {
    switch (faceType) {
        case ModelGroup::WhiteOrAsian: return 4;
        case ModelGroup::BlackOrPacific: return 2;
    }
    return 0;
}

std::string PlayerAppearance::BaseModelName() const {
    const std::string_view group = FaceType == ModelGroup::WhiteOrAsian     ? "p01_"
                                   : FaceType == ModelGroup::BlackOrPacific ? "p02_"
                                                                            : "";
    // Head models 0 to 3 become the letters a to d: WhiteOrAsian with HeadModel 2 is "p01_back_c".
    return fmt::format("{}back_{}", group, static_cast<char>(std::int64_t{'a'} + HeadModel));
}

// The numbers can come from another user's team, hence the wide arithmetic.
std::string PlayerAppearance::HeadModelName() const {
    std::int64_t number = 0;
    switch (FacialHair) {
        case FacialHairType::None: number = 1; break;
        case FacialHairType::ShortBeard: number = std::int64_t{2} + HairColour; break;
        case FacialHairType::LongBeard:
            // Long beards follow all the short ones: with 4 colours, short takes 2 to 5 and long 6
            // to 9, so colour 1 gives "head_07".
            number = std::int64_t{2} + GetHairColours(FaceType) + HairColour;
            break;
    }
    return fmt::format("head_{:02}", number);
}

// Colours run within each style: style 3, colour 2 of 4 gives 4 * 2 + 2 + 1, "hair_11". Style 0 is
// "hair_00" whatever the colour.
std::string PlayerAppearance::HairModelName() const {
    const std::int64_t earlierStyles = std::int64_t{HairStyle} - 1;
    return fmt::format(
        "hair_{:02}",
        HairStyle == 0 ? 0 : GetHairColours(FaceType) * earlierStyles + HairColour + 1);
}

std::vector<std::string> PlayerAppearance::SkinPartPaths() const {
    const std::string base = BaseModelName();
    return {fmt::format("{0}/{0}_{1}", base, HeadModelName()),
            fmt::format("{0}/{0}_{1}", base, HairModelName())};
}

}  // namespace HockeyBase
