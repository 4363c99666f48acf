#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/types/jx_object.h"
#include "sdk/core/types/native_time.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane {

// These keep one wrapper for each object of the library, so that callers can compare wrappers and
// hang listeners on them. They are for the main thread only.

template <class Key, class Value>
class DictionaryCache {
public:
    Value SetCachedObject(const Key& key, Value value) {
        return _cachedObjects[key] = std::move(value);
    }
    /// Keeps whatever `make` gives, null included.
    template <class Make>
    Value GetOrSetCachedObject(const Key& key, Make make) {
        const auto found = _cachedObjects.find(key);
        return found != _cachedObjects.end() ? found->second : SetCachedObject(key, make());
    }
    bool RemoveCachedObject(const Key& key) { return _cachedObjects.erase(key); }
    void ClearCache() { _cachedObjects.clear(); }

protected:
    std::map<Key, Value> _cachedObjects;
};

/// Wrappers that are found by key or by handle.
template <class Key, class T>
class ObjectDictionaryCache : public DictionaryCache<Key, std::shared_ptr<T>> {
public:
    std::shared_ptr<T> GetCachedObject(Handle ptr) const {
        for (const auto& [key, object] : this->_cachedObjects) {
            if (object && object->Ptr() == ptr) return object;
        }
        return nullptr;
    }
    /// A new wrapper is kept under its own key; null is not kept.
    template <class Make, class KeyOf>
    std::shared_ptr<T> GetOrSetByHandle(Handle ptr, Make make, KeyOf keyOf) {
        if (auto known = GetCachedObject(ptr)) return known;
        const std::shared_ptr<T> made = make();
        return made ? this->SetCachedObject(std::invoke(keyOf, *made), made) : nullptr;
    }
};

/// Wrappers by their `ID()`.
template <class T>
class ObjectStringDictionaryCache : public ObjectDictionaryCache<std::string, T> {
public:
    std::shared_ptr<T> GetOrWrap(Handle ptr) {
        return this->GetOrSetByHandle(ptr, [ptr] { return SafeNull<T>(ptr); }, &T::ID);
    }
    /// Throws, and keeps nothing, if `find` gives no handle for the id.
    template <class Find>
    std::shared_ptr<T> GetOrFind(const std::string& id, std::string_view parameterName, Find find) {
        return this->GetOrSetCachedObject(id, [&] {
            return Helpers::Exceptions::Found(SafeNull<T>(find(id.c_str())), parameterName, id);
        });
    }
};

/// Wrappers by position. An empty slot is asked for again.
template <class T>
class ObjectListCache {
public:
    /// Null for a negative index.
    template <class Make>
    std::shared_ptr<T> GetOrSetCachedObject(int index, Make make) {
        if (index < 0) return nullptr;
        const auto found = _cachedObjects.find(index);
        if (found != _cachedObjects.end()) return found->second;
        std::shared_ptr<T> made = make();
        if (made) _cachedObjects[index] = made;
        return made;
    }
    /// Drops the wrappers that fail the test; those after them move down.
    template <class Test>
    void Prune(Test keep) {
        int dropped = 0;
        for (auto& [index, object] : std::exchange(_cachedObjects, {})) {
            if (keep(*object)) {
                _cachedObjects[index - dropped] = std::move(object);
            } else {
                ++dropped;
            }
        }
    }
    /// The list's length, read until it is not 0 and then kept. Lookups never change it.
    template <class Read>
    int Count(Read read) {
        if (_count == 0) _count = read();
        return _count;
    }
    void ClearCache() { *this = {}; }

private:
    std::map<int, std::shared_ptr<T>> _cachedObjects;
    int _count = 0;
};

/// Wrappers by handle.
template <class T>
class ObjectFlatCache {
public:
    /// Null for a null handle.
    std::shared_ptr<T> GetOrAddCachedObject(Handle ptr) {
        if (!ptr) return nullptr;
        std::shared_ptr<T>& object = _cachedObjects[ptr];
        if (!object) object = std::make_shared<T>(ptr);
        return object;
    }
    /// The wrappers of a list; nothing is dropped.
    Objects<T> Wrap(Sequence<Handle> handles) {
        for (const Handle ptr : handles) co_yield GetOrAddCachedObject(ptr);
    }
    /// The same, and a walk that reaches the end drops the wrappers that it did not meet.
    Objects<T> WrapAndPurge(Sequence<Handle> handles) {
        Cache met;
        for (const Handle ptr : handles) co_yield met[ptr] = GetOrAddCachedObject(ptr);
        _cachedObjects = std::move(met);
    }
    void ClearCache() { _cachedObjects.clear(); }

private:
    using Cache = std::map<Handle, std::shared_ptr<T>>;

    Cache _cachedObjects;
};

namespace FieldCache {

/// Reads an optional or a pointer once; while the answer is null it is asked for again.
template <class Field, class Read>
const Field& GetSetValue(Field& field, Read read) {
    if (!field) field = read();
    return field;
}

}  // namespace FieldCache

/// A wrapper whose object has a fixed id, which is read once through `GetID`.
template <Native::Utf8 (*GetID)(Handle)>
class IdentifiedObject : public Types::JXObject {
public:
    explicit IdentifiedObject(Handle ptr) : JXObject(ptr) {}

    const std::string& ID() const {
        if (_id.empty()) _id = BorrowedUtf8(GetID(_ptr)).value_or("");
        return _id;
    }

private:
    mutable std::string _id;
};

}  // namespace Tolvane
