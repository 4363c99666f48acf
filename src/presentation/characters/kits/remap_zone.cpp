/*
 * Turns the index of a cell into its offset in a texture, for cells laid out in a grid or a line.
 */
#include "presentation/characters/kits/remap_zone.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(RemapZoneGrid)
    .Field("InitialOffset", &RemapZoneGrid::InitialOffset)
    .Field("Offset", &RemapZoneGrid::Offset)
    .Field("ColumnCount", &RemapZoneGrid::ColumnCount);

ENGINE_TYPE(RemapZoneStrip)
    .Field("InitialOffset", &RemapZoneStrip::InitialOffset)
    .Field("Offset", &RemapZoneStrip::Offset);

Engine::Vector2 RemapZoneGrid::GetRemapVector(int index) const {
    // With 4 columns, index 6 is row 1, column 2. The test for 0 avoids a division by zero and
    // leaves the index as the column.
    const int row = ColumnCount == 0 ? 0 : index / ColumnCount;
    return InitialOffset + Offset * Engine::Vector2(index - row * ColumnCount, row);
}

Engine::Vector2 RemapZoneStrip::GetRemapVector(int index) const {
    return InitialOffset + Offset * static_cast<float>(index);
}

}  // namespace HockeyBase
