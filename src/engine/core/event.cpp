/*
 * Keeps an event's listeners in the order they were added and calls them when it is raised.
 * Removal marks a listener, and Sweep erases the marked ones once no raise is running, so
 * listeners may add, remove or raise again from inside a call. The list is created with the first
 * listener, and until then the other methods treat a missing list as empty.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <vector>

namespace Engine {

struct UntypedEvent::Listeners {
    struct Listener {
        const void* address;
        Ref<Tracked> owner;
        MethodKey key;
        Call call;
        bool endsWithOwner = false, authored = false, removed = false;

        // A listener without a tracked owner has endsWithOwner false and lasts until it is
        // removed.
        bool HasEnded() const { return removed || (endsWithOwner && !owner.Exists()); }
    };

    /// Counts a raise for as long as it lasts, however it ends.
    struct Raise {
        // Nested raises each add one, so sweeping waits for the outermost to finish.
        explicit Raise(std::shared_ptr<Listeners> raised) : listeners(std::move(raised)) {
            ++listeners->raises;
        }
        ~Raise() { --listeners->raises; }

        std::shared_ptr<Listeners> listeners;
    };

    /// Ended listeners stay in place while a raise is walking the list.
    void Sweep() {
        if (raises > 0) return;
        std::erase_if(all, [](const auto& listener) { return listener->HasEnded(); });
    }

    // Held by pointer so that a listener stays at its address when its own call adds another and
    // the vector grows.
    std::vector<std::unique_ptr<Listener>> all;
    int raises = 0;
};

void UntypedEvent::AddListener(ListenerOwner owner, MethodKey key, Call call) {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    _listeners->Sweep();
    _listeners->all.push_back(
        std::make_unique<Listeners::Listener>(owner.address, const_cast<Tracked*>(owner.tracked),
                                              key, std::move(call), owner.tracked != nullptr));
}

// Authored listeners are passed over by RemoveMatching, but Clear removes them as well.
void UntypedEvent::AddAuthored(Tracked& target, Call call) {
    AddListener(&target, {}, std::move(call));
    // AddListener appends, so the last entry is the one just added.
    _listeners->all.back()->authored = true;
}

void UntypedEvent::ForEachAuthored(const std::function<void(Tracked&, const Call&)>& visit) const {
    if (!_listeners) return;
    for (const auto& listener : _listeners->all) {
        if (listener->authored && !listener->HasEnded()) visit(*listener->owner, listener->call);
    }
}

// A null key matches every listener of the owner that is not authored.
void UntypedEvent::RemoveMatching(ListenerOwner owner, const MethodKey* key) {
    if (!_listeners) return;
    for (const auto& listener : _listeners->all) {
        if (listener->authored || listener->address != owner.address) continue;
        if (!key || listener->key == *key) listener->removed = true;
    }
    _listeners->Sweep();
}

void UntypedEvent::Clear() {
    if (!_listeners) return;
    for (const auto& listener : _listeners->all) listener->removed = true;
    _listeners->Sweep();
}

bool UntypedEvent::HasListeners() const {
    return _listeners && std::ranges::any_of(_listeners->all, [](const auto& listener) {
               return !listener->HasEnded();
           });
}

void UntypedEvent::RaiseWith(void* const* arguments) const {
    if (!_listeners) return;
    // Holds the list, since a listener may destroy whatever the event belongs to.
    const Listeners::Raise raise(_listeners);
    const auto& all = raise.listeners->all;
    // The count is fixed at the start, so a listener added during the raise waits for the next
    // one. The check before each call skips a listener that an earlier one has just removed or
    // whose owner it destroyed.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Listeners::Listener& listener = *all[i];
        if (!listener.HasEnded()) listener.call(listener.owner, arguments);
    }
}

}  // namespace Engine
