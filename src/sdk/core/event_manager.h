#pragma once

#include <memory>

#include "engine/core/event.h"
#include "sdk/core/delegate_wrapper.h"

namespace Tolvane::EventManager {

using Native::EventID;

/// Binds one of the library's events for the life of the application. Each facade does so at the
/// first use of its `Events()`; until then its events are lost, also for listeners on one object.
template <class Handler>
void RegisterEvent(EventID event, Handler handler) {
    Call(Native::eventManager_registerEvent, event,
         DelegateWrapper::CacheDelegate(std::move(handler), false));
}

/// For an event that carries one handle. Without listeners no wrapper is made.
template <class T>
void RegisterObjectEvent(EventID id, Engine::Event<std::shared_ptr<T>>& event,
                         std::shared_ptr<T> (*wrap)(Native::Handle)) {
    RegisterEvent(id, [&event, wrap](void* handle) {
        if (event.HasListeners()) event(wrap(AsHandle(handle)));
    });
}

/// Passes a static event on to the object that it concerns. Added first, it runs first.
template <class T, class... Values>
void ForwardToObject(Engine::Event<std::shared_ptr<T>, Values...>& event,
                     Engine::Event<Values...> T::* own) {
    event.Add(nullptr, [own](const std::shared_ptr<T>& object, const Values&... values) {
        if (object) (*object.*own)(values...);
    });
}

}  // namespace Tolvane::EventManager
