#pragma once

#include <string>
#include <vector>

namespace HockeyBase {

/// A player's looks, and the names of the model parts that show them.
struct PlayerAppearance {
    enum class PlayerBuild { Outfield, Goalie };
    enum class ModelGroup { WhiteOrAsian, BlackOrPacific };
    enum class FacialHairType { None, ShortBeard, LongBeard };

    PlayerBuild BodyType = PlayerBuild::Outfield;
    ModelGroup FaceType = ModelGroup::WhiteOrAsian;
    int HeadModel = 0;  ///< 0 to 3
    int HairStyle = 0;  ///< 1 to 4, or 0 for none
    FacialHairType FacialHair = FacialHairType::None;
    int HairColour = 0;  ///< within the model group
    int SkinToneOverlay = 0;

    static int GetHairColours(ModelGroup faceType);
    std::string BaseModelName() const;
    std::string HeadModelName() const;
    std::string HairModelName() const;
    /// The paths of his head and his hair in the model of all parts.
    std::vector<std::string> SkinPartPaths() const;
};

}  // namespace HockeyBase
