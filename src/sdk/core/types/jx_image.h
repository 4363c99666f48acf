#pragma once

#include "engine/ui/drawing/sprite.h"
#include "sdk/core/types/jx_object.h"

namespace Tolvane::Types {

class JXImage final : public JXObject {
public:
    JXImage(Handle ptr, bool releaseOnFinalize) : JXObject(ptr, releaseOnFinalize) {}

    /// A sprite over a new texture without mipmaps; an empty one if the image has no pixels.
    Engine::UI::Sprite CreateSprite() const;
};

}  // namespace Tolvane::Types
