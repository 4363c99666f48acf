#pragma once

#include <any>
#include <functional>
#include <typeindex>

#include "sdk/core/plugin_interface.h"

namespace Tolvane {

/// The library never calls game code. It calls back, on any thread, with the id of a delegate that
/// was cached here, and the delegate then runs on the main thread in the next pump.
namespace DelegateWrapper {

void EnsureRegistry();
Native::CallbackId Store(std::any delegate, bool oneShot);
/// Empty if the id is unknown or belongs to another signature. Uses a one-shot delegate up.
std::any GetCachedDelegate(Native::CallbackId id, std::type_index signature);

/// The function's parameters are the signature: `void*`, `int32_t`, `int64_t` or `Native::Flag`.
template <class Function>
Native::CallbackId CacheDelegate(Function function, bool oneShot) {
    return Store(std::function(std::move(function)), oneShot);
}

template <class... Values>
void NativeDelegateFunction(Native::CallbackId id, Values... values) {
    using Delegate = std::function<void(Values...)>;
    const std::any cached = GetCachedDelegate(id, typeid(Delegate));
    if (const auto* delegate = std::any_cast<Delegate>(&cached)) {
        PluginInterface::QueueRunOnMainThread(std::bind_front(*delegate, values...));
    }
}

}  // namespace DelegateWrapper

inline bool IsSet(Native::Flag flag) {
    return flag != Native::Flag{};
}
inline Native::Handle AsHandle(void* value) {
    return static_cast<Native::Handle>(value);
}

}  // namespace Tolvane
