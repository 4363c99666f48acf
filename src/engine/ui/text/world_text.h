#pragma once

#include <string>

#include "engine/render/renderers/renderer.h"
#include "engine/ui/drawing/canvas_mesh.h"
#include "engine/ui/text/text_style.h"

namespace Engine::UI {

/// Lettering in the scene, flat in its object's x-y plane and read from -z. To put text into a
/// texture, point a camera with a `Target` at one. Lengths are in the object's units.
///
///     WorldText: {Value: "17", Color: "#FFFFFF", Style: {Font: Heading, Size: 0.5}}
class WorldText : public Renderer {
public:
    std::string Value;
    Engine::Color Color = kWhite;
    TextStyle Style{.Size = 1.0f, .MinSize = 0.0f, .Wrap = false, .RichText = false};
    /// A box about the origin that the text is aligned in and shrinks to fit. Without one the text
    /// is aligned on the origin.
    Vector2 Room{};

    /// The width and height of the lines.
    Vector2 Extent() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    struct Built {
        std::string Value;
        Engine::Color Color;
        TextStyle Style;
        Vector2 Room;
        int GlyphGeneration = 0;

        bool operator==(const Built&) const = default;
    };

    void Refresh() const;

    mutable Built _built;
    mutable CanvasMesh _mesh;
};

}  // namespace Engine::UI
