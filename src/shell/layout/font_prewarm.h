#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Shell {

/// Draws glyphs into the atlas as it is created, so that they cost no frame when they first show.
/// It does so for the font of every text below it, active or not, whose size is in the range.
class FontPrewarm : public Engine::Component {
public:
    std::string CharactersToPrewarm;
    int MinimumSizeToPrewarm = 15;
    int MaximumSizeToPrewarm = 60;

private:
    void OnCreate() override;
};

}  // namespace Shell
