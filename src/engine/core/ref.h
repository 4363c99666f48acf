#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

/// A slot that outlives the thing it stands for. Slots are reused; the generation tells uses apart.
struct LifeSlot {
    std::uint32_t generation = 0;
    bool destroyed = false;
};

/// Base of anything that a `Ref` can remember and that can own event listeners: objects,
/// components, and plain classes that derive from it. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is a new identity.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    bool IsDestroyed() const { return _slot->destroyed; }

protected:
    /// Makes every `Ref` test false and ends this one's listeners, while its memory stays readable.
    void MarkDestroyed() { _slot->destroyed = true; }

private:
    friend class UntypedRef;
    LifeSlot* _slot;
};

/// What every `Ref<T>` is made of; the type table works on this.
class UntypedRef {
public:
    UntypedRef() = default;
    UntypedRef(const Tracked* identity, const void* target)
        : _identity(const_cast<Tracked*>(identity)),
          _target(const_cast<void*>(target)),
          _slot(identity ? identity->_slot : nullptr),
          _generation(identity ? identity->_slot->generation : 0) {}

    /// True while the target's memory is there, also after it was destroyed.
    bool IsReadable() const { return _slot && _slot->generation == _generation; }
    bool Exists() const { return IsReadable() && !_slot->destroyed; }
    Tracked* Identity() const { return Exists() ? _identity : nullptr; }

protected:
    void* LiveTarget() const {
        if (!Exists()) ThrowUnusable();
        return _target;
    }
    void* RemainingTarget() const {
        if (!IsReadable()) ThrowUnusable();
        return _target;
    }
    [[noreturn]] void ThrowUnusable() const;

    Tracked* _identity = nullptr;
    void* _target = nullptr;
    const LifeSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

/// Remembers an object or component without owning it. It tests and compares like a pointer that
/// becomes null when the target is destroyed, and `->` reaches only a live target: on an empty,
/// destroyed or freed one it throws. A destroyed component's memory stays until its object goes;
/// the rare reader that needs it then says so with `Remains()`. `T` may be only declared.
template <class T>
class Ref : public UntypedRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : UntypedRef(target, target) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.IsReadable() ? &other.Remains() : nullptr) {}

    T* Get() const { return Exists() ? static_cast<T*>(_target) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return static_cast<T*>(LiveTarget()); }
    T& operator*() const { return *operator->(); }

    /// The target, destroyed or not, while its memory is there: for what must still read a
    /// destroyed component, such as a last save as its object goes.
    T& Remains() const { return *static_cast<T*>(RemainingTarget()); }
};

}  // namespace Engine
