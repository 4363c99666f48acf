#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/figures/pose.h"

namespace Engine {
class Node;
}

namespace Bake::Figures {

/// A pose that changes over time, as a smooth curve for each of the pose's fields.
/// content/sources/figures/skater_motion.yaml describes how one is written.
class Motion {
public:
    /// `known` holds the motions that this one may build on.
    Motion(const Engine::Node& source, const std::map<std::string, Motion>& known);

    float Length() const { return _length; }
    bool IsLoop() const { return _isLoop; }
    /// `phase` runs from 0 to 1.
    Pose At(float phase) const;

    using Numbers = std::array<float, 6>;

private:
    struct Track {
        std::map<float, Numbers> Keys;  ///< by phase
        bool IsLoop = false;

        Numbers At(float phase) const;
    };
    using Tracks = std::map<std::string, Track>;

    void ReadKeys(const Engine::Node& keys, const std::map<std::string, Motion>& known);
    void Add(const Engine::Node& offsets);
    /// The other side's track, half a cycle later.
    Track MirrorImage(const std::string& field) const;

    Tracks _tracks;
    float _length = 1.0f;
    bool _isLoop = false;
};

}  // namespace Bake::Figures
