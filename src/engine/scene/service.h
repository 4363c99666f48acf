#pragma once

#include "engine/core/per_application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A component of which the game keeps one. The first to be created survives scene loads; a later
/// one destroys its own object, and never starts.
template <class Self>
class Service : public Component {
public:
    /// Null until one has been created.
    static Self* Instance() { return PerApplication<Ref<Self>>(); }

    void OnCreate() final {
        if (Self* kept = Instance()) {
            OnSuperseded(*kept);
            return Destroy(&Object());
        }
        PerApplication<Ref<Self>>() = static_cast<Self*>(this);
        Object().SurviveSceneLoads();
        OnCreateService();
    }

protected:
    /// The creation hook of the one that stays.
    virtual void OnCreateService() {}
    /// The creation hook of a later copy, which may hand over what its scene has given it.
    virtual void OnSuperseded(Self& /*kept*/) {}
};

}  // namespace Engine
