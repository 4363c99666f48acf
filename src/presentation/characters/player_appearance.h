#pragma once

#include <string>

namespace HockeyBase {

/// A player's looks, and the names of the model parts that show them.
struct PlayerAppearance {
    enum class PlayerBuild { Outfield, Goalie };
    enum class ModelGroup { WhiteOrAsian, BlackOrPacific };
    enum class FacialHairType { None, ShortBeard, LongBeard };

    PlayerBuild BodyType = PlayerBuild::Outfield;
    ModelGroup FaceType = ModelGroup::WhiteOrAsian;
    int HeadModel = 0;
    int HairStyle = 0;  ///< 0 for none
    FacialHairType FacialHair = FacialHairType::None;
    int HairColour = 0;  ///< within the model group
    int SkinToneOverlay = 0;

    static int GetHairColours(ModelGroup faceType);
    std::string BaseModelName() const;
    std::string HeadModelName() const;
    std::string HairModelName() const;
};

}  // namespace HockeyBase
