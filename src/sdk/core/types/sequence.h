#pragma once

#include <coroutine>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "sdk/core/types/exceptions.h"

namespace Tolvane {

/// A lazy list, written as a coroutine. Nothing runs before the first step, and leaving a walk
/// early destroys the coroutine's locals. It can be walked once; ask its source for another.
template <class T>
class Sequence {
public:
    struct promise_type;

private:
    using Frame = std::coroutine_handle<promise_type>;
    struct DestroyFrame {
        void operator()(promise_type* promise) const { Frame::from_promise(*promise).destroy(); }
    };
    using Walk = std::unique_ptr<promise_type, DestroyFrame>;

public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(Walk(this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current = std::move(value);
            return {};
        }
        void return_void() { current.reset(); }
        void unhandled_exception() { throw; }

        std::optional<T> current;
    };

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Walk walk) : _walk(std::move(walk)) { ++*this; }
        const T& operator*() const { return *_walk->current; }
        Iterator& operator++() {
            Frame::from_promise(*_walk).resume();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_walk->current; }

    private:
        Walk _walk;
    };

    Iterator begin() {
        if (!_walk) throw Helpers::NotSupportedException("A sequence cannot be walked twice.");
        return Iterator(std::move(_walk));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit Sequence(Walk walk) : _walk(std::move(walk)) {}

    Walk _walk;
};

/// A sequence of wrappers.
template <class T>
using Objects = Sequence<std::shared_ptr<T>>;

/// `get(0)` to `get(count() - 1)`; the count is read once, at the first step.
template <class Count, class Get>
auto Indexed(Count count, Get get) -> Sequence<std::remove_cvref_t<decltype(get(0))>> {
    for (int index = 0, end = count(); index < end; ++index) co_yield get(index);
}

}  // namespace Tolvane
