#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Championship {

/// A trophy model photographed for the menus: when its image is first shown, the model is set up
/// in a small studio of its own, far below the scene on a layer that nothing else draws, and the
/// picture taken there becomes the image's.
class TrophyPicture : public Engine::Component {
public:
    std::string Model;    ///< a baked trophy, such as "models/trophies/champions_0"
    int Size = 512;       ///< of the square picture, in pixels
    float Turn = -20.0f;  ///< degrees about the upright axis, so that the handles show their curve

    bool HasPicture() const { return _taken; }

private:
    void OnEnable() override;

    bool _taken = false;
};

}  // namespace Championship
