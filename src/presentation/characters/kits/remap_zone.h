#pragma once

#include "engine/math/vector.h"

namespace HockeyBase {

/// Cells of a texture in rows and columns; `Offset` is the step from one to the next.
struct RemapZoneGrid {
    Engine::Vector2 InitialOffset;
    Engine::Vector2 Offset;
    int ColumnCount = 1;  ///< 0 makes one endless row

    Engine::Vector2 GetRemapVector(int index) const;
};

/// Cells of a texture in a line.
struct RemapZoneStrip {
    Engine::Vector2 InitialOffset;
    Engine::Vector2 Offset;

    Engine::Vector2 GetRemapVector(int index) const;
};

}  // namespace HockeyBase
