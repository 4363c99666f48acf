#pragma once

#include <string>
#include <vector>

#include "match/match.h"

namespace Lab {

/// Draws running play as a sheet of small rinks, a few seconds to each: the home side blue, the
/// away side red, the puck black, with a dot where each path ends.
class Trace {
public:
    explicit Trace(const HockeyBase::Match& match) : _match(match) {}

    /// Call after each frame.
    void Sample();
    std::string ToSvg() const;

private:
    struct Path {
        const Engine::Component* of;
        const char* colour;
        std::string label;
        std::vector<Engine::Vector2> points;
    };
    struct Panel {
        float startTime;
        std::string caption;
        std::vector<Path> paths;
    };

    void Extend(Path path, Engine::Vector2 point);
    static std::string ToSvg(const Path& path);

    const HockeyBase::Match& _match;
    std::vector<Panel> _panels;
    bool _wasInPlay = false;
    float _nextSampleTime = 0;
};

}  // namespace Lab
