#pragma once

#include <vector>

#include "engine/core/scratch_vector.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace Engine::UI {

/// What an object asks of the layout that holds it, where its own `Size` or text does not say.
class LayoutElement : public Component {
public:
    Vector2 PreferredSize{};  ///< 0 leaves an axis unsaid
    float Flexible = 0.0f;    ///< its share of the room that a row or column has left
    bool IgnoreLayout = false;
};

/// Places the active children of its object, every frame. A child's `Position` is added to its
/// place; its anchors are not used.
class Layout : public Component {
public:
    Vector4 Padding{};  ///< left, bottom, right, top
    Alignment Align = Alignment::Center;
    /// Makes the object as long as its children need: for the content of a scroll view.
    bool FitContent = false;

    void Arrange();
    void OnDisable() override;

protected:
    struct Child {
        SceneObject* Object;
        Vector2 Size;    ///< what it was given; 0 leaves an axis open
        Vector2 Needed;  ///< that, or else what its text or layout needs
        float Flexible;
    };

    /// The children with the size that each asks for when it may be this wide.
    ScratchVector<Child> Children(float maxWidth) const;
    void Place(const Child& child, const Box& box);

    /// The axis along which `FitContent` works: 0 or 1.
    virtual int LengthAxis() const = 0;
    /// The room that the children need, without the padding.
    virtual Vector2 Measure(float maxWidth) const = 0;
    virtual void PlaceChildren(const Box& area) = 0;

private:
    Vector2 PreferredSize(float maxWidth) const;
};

/// Children one after another. Each gets its own `Size`, or what its text or layout needs. Those
/// with neither share the remaining length; without a `Size` across, a child stretches across.
class LinearLayout : public Layout {
public:
    float Spacing = 0.0f;

private:
    Vector2 Measure(float maxWidth) const override;
    void PlaceChildren(const Box& area) override;
};

///     Row: {Spacing: 24, Align: Right}
class Row : public LinearLayout {
    int LengthAxis() const override { return 0; }
};

///     Column: {Spacing: 8, Align: Top, FitContent: true}
class Column : public LinearLayout {
    int LengthAxis() const override { return 1; }
};

///     GridLayout: {CellSize: [200, 120], Spacing: [16, 16], Columns: 4}
class GridLayout : public Layout {
public:
    Vector2 CellSize{100.0f, 100.0f};
    Vector2 Spacing{};
    int Columns = 0;  ///< 0 is as many as fit

private:
    int LengthAxis() const override { return 1; }
    Vector2 Measure(float maxWidth) const override;
    void PlaceChildren(const Box& area) override;
    int ColumnsIn(float width) const;
};

/// Runs the layouts of an active branch and brings its transforms in line with its rectangles.
void ArrangeTree(SceneObject& root);

}  // namespace Engine::UI
