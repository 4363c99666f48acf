/*
 * Keeps one set of pack events per application, so that whoever raises an event and whoever
 * listens reach the same object through the static accessors.
 */
#include "economy/packs/pack_events.h"

#include "engine/core/per_application.h"

namespace Economy {

namespace {

struct Events {
    Engine::Event<const Pack&, Online::Metrics::PackSource> opened;
    Engine::Event<int> unlockStarted;
};

Events& TheEvents() {
    return Engine::PerApplication<Events>();
}

}  // namespace

Engine::Event<const Pack&, Online::Metrics::PackSource>& PackEvents::Opened() {
    return TheEvents().opened;
}

Engine::Event<int>& PackEvents::UnlockStarted() {
    return TheEvents().unlockStarted;
}

}  // namespace Economy
