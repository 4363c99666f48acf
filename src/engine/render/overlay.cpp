/*
 * Passes each overlay draw straight to the current device, keeping nothing, so the order of calls
 * decides what covers what.
 */
#include "engine/render/overlay.h"

#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"

namespace Engine {

void OverlayPass::Draw(const Mesh& mesh, const Material& material, const PropertyBlock* properties,
                       IndexRange range, const Matrix4& toPixels) {
    Gpu::Device::Current().DrawFlat({&mesh, range, &material, properties, toPixels});
}

}  // namespace Engine
