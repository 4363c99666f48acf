/*
 * Converts between a rectangle's own space and world space.
 */
#pragma once

#include "engine/ui/rect_transform.h"

namespace RectTransformExtensions {

/// The rectangle's centre.
inline Engine::Vector3 GetRectTransformWorldPoint(Engine::UI::RectTransform& rect) {
    return rect.WorldCenter();
}

inline Engine::Vector3 GetWorldPointInRectTransform(Engine::UI::RectTransform& rect,
                                                    Engine::Vector3 worldPoint) {
    // Refreshed first, because the conversion below goes through the object's transform, which
    // must match the current layout.
    rect.Refresh();
    return rect.Object().InverseTransformPoint(worldPoint);
}

}  // namespace RectTransformExtensions
