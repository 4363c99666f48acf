#pragma once

#include <vector>

namespace HockeyBase {

/// The last so many items that were added, the oldest at 0. It allocates only when it is made.
template <class T>
class CyclicalArray {
public:
    explicit CyclicalArray(int capacity = 0) : _buffer(capacity) {}

    int Capacity() const { return static_cast<int>(_buffer.size()); }
    int Count() const { return _count; }
    const T& operator[](int index) const { return _buffer[(_startIndex + index) % Capacity()]; }
    const T& First() const { return (*this)[0]; }
    const T& Last() const { return (*this)[_count - 1]; }

    void Add(const T& item) {
        if (_buffer.empty()) return;
        _buffer[(_startIndex + _count) % Capacity()] = item;
        if (_count < Capacity()) {
            ++_count;
        } else {
            _startIndex = (_startIndex + 1) % Capacity();
        }
    }
    void Clear() { _startIndex = _count = 0; }

private:
    std::vector<T> _buffer;
    int _startIndex = 0;
    int _count = 0;
};

}  // namespace HockeyBase
