#pragma once

#include <memory>

#include "engine/timeline/playable_asset.h"

namespace HockeyBase {

/// A clip that plays a fresh copy of its authored behaviour each time its timeline is played.
template <class Behaviour>
class TemplatedClip : public Engine::TimelineClip {
public:
    Behaviour Template;

    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(
        const Engine::TimelinePlayer&) const override {
        return std::make_unique<Behaviour>(Template);
    }
};

}  // namespace HockeyBase
