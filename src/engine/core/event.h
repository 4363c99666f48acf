#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

/// Who a listener belongs to. A `Tracked` owner (any component) ends its listeners by being
/// destroyed; any other must remove them itself. `nullptr` listens for as long as the event lasts.
struct ListenerOwner {
    ListenerOwner(std::nullptr_t) {}
    template <class T>
    ListenerOwner(const T* owner) : address(owner) {
        if constexpr (std::is_base_of_v<Tracked, T>) address = tracked = owner;
    }

    const void* address = nullptr;
    const Tracked* tracked = nullptr;
};

/// The part of an event that does not depend on its arguments.
class UntypedEvent {
public:
    using Call = std::function<void(Tracked* owner, void* const* arguments)>;

    UntypedEvent() = default;
    /// Listeners belong to one event: a copy starts with none.
    UntypedEvent(const UntypedEvent&) {}
    UntypedEvent& operator=(const UntypedEvent&) { return *this; }
    UntypedEvent(UntypedEvent&&) = default;
    UntypedEvent& operator=(UntypedEvent&&) = default;

    /// Removes every listener of this owner.
    void Remove(ListenerOwner owner) { RemoveMatching(owner, nullptr); }
    /// Removes every listener that was added with this owner and method.
    template <class Method>
    void Remove(ListenerOwner owner, Method method) {
        const MethodKey key = KeyOf(method);
        RemoveMatching(owner, &key);
    }
    void Clear();
    bool HasListeners() const;

    /// Listeners that content wired up; unlike others they are copied with a template.
    void AddAuthored(Tracked& target, Call call);
    void ForEachAuthored(const std::function<void(Tracked&, const Call&)>& visit) const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }
    void AddListener(ListenerOwner owner, MethodKey key, Call call);
    void RaiseWith(void* const* arguments) const;

private:
    struct Listeners;
    void RemoveMatching(ListenerOwner owner, const MethodKey* key);

    std::shared_ptr<Listeners> _listeners;
};

/// A synchronous, ordered, re-entrant multicast event. A listener added during a raise waits for
/// the next one; a listener removed during a raise is not called. A listener takes either all the
/// arguments or none.
///
///     match->OnGoalScored.Add(this, &Lamp::Flash);
///     match->OnGoalScored.Add(this, [this](const Goal& goal) { ... });
template <class... Args>
class Event : public UntypedEvent {
public:
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        AddListener(owner, KeyOf(method), [owner, method](Tracked*, void* const* arguments) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
                Apply(std::index_sequence_for<Args...>{}, arguments, method, owner);
            } else {
                (owner->*method)();
            }
        });
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Add(ListenerOwner owner, Function function) {
        AddListener(owner, {}, [function](Tracked*, void* const* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                Apply(std::index_sequence_for<Args...>{}, arguments, function);
            } else {
                function();
            }
        });
    }

    void operator()(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        RaiseWith(arguments);
    }

private:
    template <std::size_t... I, class Function, class... Leading>
    static void Apply(std::index_sequence<I...>, [[maybe_unused]] void* const* arguments,
                      Function& function, Leading... leading) {
        std::invoke(function, leading...,
                    *static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
    }
};

}  // namespace Engine
