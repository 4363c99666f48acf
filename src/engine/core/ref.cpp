/*
 * Hands each tracked object a life slot and takes it back when the object goes, so that references
 * can tell whether their target is still there.
 */
#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct SlotPool {
    // A deque, since growing it at the end leaves the addresses of earlier slots valid.
    std::deque<LifeSlot> slots;
    std::vector<LifeSlot*> unused;
};

/// Never destroyed: references and tracked objects may themselves be statics.
SlotPool& Pool() {
    static SlotPool* pool = new SlotPool();
    return *pool;
}

}  // namespace

Tracked::Tracked() {
    SlotPool& pool = Pool();
    if (pool.unused.empty()) {
        _slot = &pool.slots.emplace_back();
    } else {
        _slot = pool.unused.back();
        pool.unused.pop_back();
    }
}

Tracked::~Tracked() {
    // References made at generation 4 stop matching once it is 5, even after the slot is reused.
    ++_slot->generation;
    _slot->destroyed = false;
    Pool().unused.push_back(_slot);
}

void UntypedRef::ThrowUnusable() const {
    if (!_slot) throw std::logic_error("used an empty reference");
    throw std::logic_error(IsReadable() ? "used a reference to something destroyed"
                                        : "used a reference to something that is gone");
}

}  // namespace Engine
