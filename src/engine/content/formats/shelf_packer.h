#pragma once

#include <algorithm>
#include <optional>

#include <glm/vec2.hpp>

namespace Engine {

/// Finds room for rectangles in an atlas, row after row from the top.
class ShelfPacker {
public:
    ShelfPacker(int width, int height, int firstRow = 0)
        : _size(width, height), _next(0, firstRow), _shelfEnd(firstRow) {}

    /// The top left corner of the place found, or nothing when the atlas is full.
    std::optional<glm::ivec2> Place(int width, int height) {
        if (_next.x + width > _size.x) _next = {0, _shelfEnd};
        if (width > _size.x || _next.y + height > _size.y) return std::nullopt;
        const glm::ivec2 corner = _next;
        _next.x += width;
        _shelfEnd = std::max(_shelfEnd, corner.y + height);
        return corner;
    }
    int RowsUsed() const { return _shelfEnd; }

private:
    glm::ivec2 _size;
    glm::ivec2 _next;
    int _shelfEnd;
};

}  // namespace Engine
