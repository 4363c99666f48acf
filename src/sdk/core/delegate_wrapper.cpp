/*
 * Lets the native library name a callback by number instead of by function. Store puts the
 * type-erased delegate in one table per application and returns its id; GetCachedDelegate turns
 * the id back into the delegate. Both may run on different threads, so one lock covers the table
 * and the id counter.
 */
#include "sdk/core/delegate_wrapper.h"

#include <limits>
#include <mutex>
#include <unordered_map>

#include "engine/core/per_application.h"

namespace Tolvane::DelegateWrapper {

namespace {

struct DelegateCache {
    struct DelegatePair {
        std::any DelegateObject;
        bool OneShot;
    };

    std::mutex lock;
    std::unordered_map<Native::CallbackId, DelegatePair> delegates;
    Native::CallbackId nextID = 0;
};

}  // namespace

void EnsureRegistry() {
    Engine::PerApplication<DelegateCache>();
}

Native::CallbackId Store(std::any delegate, bool oneShot) {
    auto& cache = Engine::PerApplication<DelegateCache>();
    const std::lock_guard lock(cache.lock);
    const Native::CallbackId id = cache.nextID;
    cache.nextID = id == std::numeric_limits<Native::CallbackId>::max() ? 0 : id + 1;
    cache.delegates.insert_or_assign(id, DelegateCache::DelegatePair{std::move(delegate), oneShot});
    return id;
}

std::any GetCachedDelegate(Native::CallbackId id, std::type_index signature) {
    auto& cache = Engine::PerApplication<DelegateCache>();
    const std::lock_guard lock(cache.lock);
    const auto found = cache.delegates.find(id);
    // A call with the wrong signature leaves the entry alone, so it does not use a one-shot
    // delegate up.
    if (found == cache.delegates.end() || signature != found->second.DelegateObject.type())
        return {};
    if (!found->second.OneShot) return found->second.DelegateObject;
    // Taken out under the same lock as the lookup, so two threads with one id cannot both get it.
    return std::move(cache.delegates.extract(found).mapped().DelegateObject);
}

}  // namespace Tolvane::DelegateWrapper
