#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/input/key.h"

namespace Engine {

/// What works a named input. Each can be read as an axis and as a button, which is held while any
/// of its keys is.
struct InputBinding {
    std::vector<Key> Positive;
    std::vector<Key> Negative;
    /// Counts whenever it is further from rest than the keys.
    std::optional<PadAxis> Axis;
    bool InvertAxis = false;
    /// Seconds that the keys take to bring the smoothed reading from rest to full, and back.
    float Ramp = 0.0f;
};

/// The named inputs: content/engine/input.yaml.
class InputTable : public Asset {
public:
    std::map<std::string, InputBinding> Inputs;
};

}  // namespace Engine
