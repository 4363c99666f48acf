/*
 * Sizes and places the children of rows, columns and grids. Measuring goes from the bottom up:
 * PreferredSize calls Measure, which collects Children, and these ask their own layouts or texts
 * for a preferred size. Placing goes from the top down: ArrangeTree lets a Layout divide its
 * rectangle before it visits the children. Children is evaluated anew for measuring and for
 * placing, so no sizes are kept between the two.
 */
#include "engine/ui/layout.h"

#include "engine/core/type_table.h"
#include "engine/ui/text/text.h"

namespace Engine::UI {

ENGINE_TYPE(LayoutElement, Component)
    .Field("PreferredSize", &LayoutElement::PreferredSize)
    .Field("Flexible", &LayoutElement::Flexible)
    .Field("IgnoreLayout", &LayoutElement::IgnoreLayout);

ENGINE_TYPE(Layout, Component)
    .Field("Padding", &Layout::Padding)
    .Field("Align", &Layout::Align)
    .Field("FitContent", &Layout::FitContent);

ENGINE_TYPE(LinearLayout, Layout).Field("Spacing", &LinearLayout::Spacing);
ENGINE_TYPE(Row, LinearLayout);
ENGINE_TYPE(Column, LinearLayout);

ENGINE_TYPE(GridLayout, Layout)
    .Field("CellSize", &GridLayout::CellSize)
    .Field("Spacing", &GridLayout::Spacing)
    .Field("Columns", &GridLayout::Columns);

namespace {

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

void Layout::Arrange() {
    RectTransform& rect = RectTransform::Of(Object());
    const int axis = LengthAxis();
    // Cleared first, so a layout that no longer fits its content leaves no old length behind.
    rect._fitted[axis].reset();
    // A row is measured without a limit, since its width is what is sought. For the other axis the
    // present width is the limit, because wrapped text gets taller as it gets narrower.
    if (FitContent)
        rect._fitted[axis] = PreferredSize(axis == 0 ? kInfinity : rect.Rect().Width())[axis];
    PlaceChildren(rect.Rect().Inset(Padding));
}

void Layout::OnDisable() {
    auto* rect = Object().GetComponent<RectTransform>();
    // The fitted length is dropped only if the component itself is switched off, not if it is
    // still enabled when this is called.
    if (rect && !IsEnabled()) rect->_fitted[LengthAxis()].reset();
}

Vector2 Layout::PreferredSize(float maxWidth) const {
    // With a padding of 10 on all sides and a limit of 200, the content is measured at 180 and 20
    // is added to each axis of the result.
    const Vector2 padding(Padding.x + Padding.z, Padding.y + Padding.w);
    return Measure(maxWidth - padding.x) + padding;
}

ScratchVector<Layout::Child> Layout::Children(float maxWidth) const {
    ScratchVector<Child> children;
    for (SceneObject* object : Object().Children()) {
        const auto* element = Enabled<LayoutElement>(*object);
        if (!object->IsActiveSelf() || (element && element->IgnoreLayout)) continue;

        Child child{
            object, RectTransform::Of(*object).Size, {}, element ? element->Flexible : 0.0f};
        if (element) {
            // Chosen for each axis: a preferred length above zero replaces that of the rectangle,
            // and zero leaves it alone.
            const Vector2 preferred = element->PreferredSize;
            child.Size =
                glm::mix(child.Size, preferred, glm::greaterThan(preferred, Vector2(0.0f)));
        }
        const float width = child.Size.x > 0.0f ? child.Size.x : maxWidth;
        if (const auto* layout = Enabled<Layout>(*object)) {
            child.Needed = layout->PreferredSize(width);
        } else if (const auto* text = Enabled<Text>(*object)) {
            // A child with no length, no share and no content to measure would vanish, so it takes
            // one share of the spare room.
            child.Needed = text->PreferredSize(width);
        } else if (child.Size[LengthAxis()] <= 0.0f && child.Flexible <= 0.0f) {
            child.Flexible = 1.0f;
        }
        // A fixed length beats a measured one. A text that needs 120 by 20, with a Size of (0,
        // 40), ends up needing 120 by 40.
        child.Needed =
            glm::mix(child.Needed, child.Size, glm::greaterThan(child.Size, Vector2(0.0f)));
        children.push_back(child);
    }
    return children;
}

// The box is only noted here. ArrangeTree visits the child afterwards.
void Layout::Place(const Child& child, const Box& box) {
    RectTransform& rect = RectTransform::Of(*child.Object);
    rect._placedBy = this;
    rect._placed = box;
}

Vector2 LinearLayout::Measure(float maxWidth) const {
    const int along = LengthAxis();
    const int across = 1 - along;
    Vector2 size{};
    float gap = 0.0f;
    for (const Child& child : Children(along == 0 ? kInfinity : maxWidth)) {
        // The exchange gives 0 for the first child and Spacing for the others. Three children of
        // 50 with a spacing of 10 make 170.
        size[along] += child.Needed[along] + std::exchange(gap, Spacing);
        size[across] = std::max(size[across], child.Needed[across]);
    }
    return size;
}

void LinearLayout::PlaceChildren(const Box& area) {
    const int along = LengthAxis();
    const int across = 1 - along;
    const ScratchVector<Child> children = Children(along == 0 ? kInfinity : area.Width());
    // A flexible child counts with its fixed length alone, even if its content needs more; the
    // rest comes from its share.
    const auto fixedLength = [along](const Child& child) {
        return child.Flexible > 0.0f ? child.Size[along] : child.Needed[along];
    };

    // Each child takes off one Spacing, but there is one gap fewer than children, so one is added
    // beforehand.
    float spare = area.Size()[along] + Spacing;
    float shares = 0.0f;
    for (const Child& child : children) {
        spare -= fixedLength(child) + Spacing;
        shares += child.Flexible;
    }
    // In a length of 300 with a spacing of 10, a fixed child of 80 leaves 200. Shares of 1 and 3
    // then get 50 and 150. When the children overflow, no share is given and `spare` stays
    // negative, so the alignment decides on which side they stick out.
    const float share = shares > 0.0f ? std::max(spare, 0.0f) / shares : 0.0f;
    spare -= share * shares;

    // A row runs with its axis and a column against it.
    const Vector2 align = AlignmentPoint(Align);
    float offset = spare * (along == 0 ? align.x : 1.0f - align.y);
    for (const Child& child : children) {
        Vector2 size, corner;
        size[along] = fixedLength(child) + share * child.Flexible;
        size[across] = child.Size[across] > 0.0f ? child.Size[across] : area.Size()[across];
        // Heights grow upwards while a column fills downwards, so the offset is taken from the top
        // and the child's own height is taken off to reach its lower corner.
        corner[along] = along == 0 ? area.Min.x + offset : area.Max.y - offset - size.y;
        corner[across] = area.At(align)[across] - size[across] * align[across];
        Place(child, {corner, corner + size});
        offset += size[along] + Spacing;
    }
}

int GridLayout::ColumnsIn(float width) const {
    if (Columns > 0) return Columns;
    // The last column needs no spacing after it, so one is added to the width: 320 holds three
    // cells of 100 with a spacing of 10. The 0.01 absorbs rounding that would lose a column which
    // just fits.
    return std::max(1, FloorToInt((width + Spacing.x + 0.01f) / (CellSize.x + Spacing.x)));
}

Vector2 GridLayout::Measure(float maxWidth) const {
    const int count = static_cast<int>(Children(CellSize.x).size());
    // Without children there would be a division by zero below.
    if (count == 0) return {};
    // Two children in a grid of three columns measure two columns wide, so alignment goes by the
    // cells in use. Rows are rounded up: 7 children in 3 columns make 3.
    const int columns = std::min(ColumnsIn(maxWidth), count);
    return Vector2(columns, (count + columns - 1) / columns) * (CellSize + Spacing) - Spacing;
}

void GridLayout::PlaceChildren(const Box& area) {
    const Vector2 align = AlignmentPoint(Align);
    const Vector2 size = Measure(area.Width());
    // The lower left corner of the top left cell. Rows go down from it: index 4 in three columns
    // is in column 1, one row below.
    const Vector2 first = area.At(align) - size * align + Vector2(0.0f, size.y - CellSize.y);
    const int columns = ColumnsIn(area.Width());
    int index = 0;
    for (const Child& child : Children(CellSize.x)) {
        const Vector2 corner =
            first + Vector2(index % columns, -(index / columns)) * (CellSize + Spacing);
        Place(child, {corner, corner + CellSize});
        ++index;
    }
}

// A parent is arranged before its children because their layouts divide the rectangles it has just
// given them. Inactive children are skipped with all that is below them.
void ArrangeTree(SceneObject& root) {
    if (Layout* layout = Enabled<Layout>(root)) layout->Arrange();
    RectTransform::Of(root).Apply();
    for (SceneObject* child : root.Children()) {
        if (child->IsActiveSelf()) ArrangeTree(*child);
    }
}

}  // namespace Engine::UI
