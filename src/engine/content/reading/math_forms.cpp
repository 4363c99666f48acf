// How the value types of engine/math are written in content.

#include "engine/content/reading/value_reader.h"
#include "engine/core/type_table.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "engine/math/shapes.h"

namespace Engine {
namespace {

// A single number fills every component, so `2` becomes (2, 2, 2) for N = 3. A list must have
// exactly N items, and a null node fails in Float.
template <glm::length_t N>
void ParseVector(Vector<N>& vector, const Node& node) {
    if (node.IsMap()) return ReadFields(vector, node);
    if (node.IsList() && node.Items().size() != N) node.Fail(fmt::format("expected {} numbers", N));
    for (glm::length_t i = 0; i < N; ++i) vector[i] = (node.IsList() ? node[i] : node).Float();
}

// Content gives Euler angles in any form that a Vector3 takes, so the x, y and z of a map are
// angles here, not parts of the quaternion.
void ParseRotation(Quaternion& rotation, const Node& node) {
    rotation = FromEuler(Read<Vector3>(node));
}

void ParseColor(Color& color, const Node& node) {
    constexpr auto kForms =
        "expected \"#RRGGBB\", \"#RRGGBBAA\" (in quotes), or three or four numbers";
    if (node.IsMap()) return ReadFields(color, node);
    if (node.IsList()) {
        const std::size_t count = node.Items().size();
        if (count != 3 && count != 4) node.Fail(kForms);
        // Three numbers leave alpha at 1, which is opaque.
        color = {node[0].Float(), node[1].Float(), node[2].Float(),
                 count == 4 ? node[3].Float() : 1};
        return;
    }
    // Checked before Text, which would fail with "a value is missing" and not list the accepted
    // forms.
    if (node.IsNull()) node.Fail(kForms);
    const std::optional<Color> hex = Color::FromHexText(node.Text());
    if (!hex) node.Fail(kForms);
    color = *hex;
}

/// The slope that passes smoothly through a key without overshooting its neighbours.
float SmoothSlope(const std::vector<Curve::Key>& keys, std::size_t i) {
    // The first and last keys lack a neighbour on one side, so they lie flat. This also covers a
    // curve with a single key.
    if (i == 0 || i + 1 == keys.size()) return 0;
    const auto slope = [&](std::size_t from) {
        // Needs times that differ; ParseCurve has refused equal ones before it asks for a slope.
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    const float before = slope(i - 1), after = slope(i);
    // The harmonic mean stays near the flatter side: slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5, not
    // 2. At a peak, a valley or beside a level stretch the product is not positive, so the slope
    // is 0 and the division, whose sum could be zero, is not reached.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// The words 'linear' and 'ease' give a ready curve from (0, 0) to (1, 1). Anything else is read as
// keys, which are checked for order before tangents are worked out from them.
void ParseCurve(Curve& curve, const Node& node) {
    if (node.IsScalar()) {
        if (node.Text() != "linear" && node.Text() != "ease")
            node.Fail("expected 'linear', 'ease' or keys");
        curve = node.Text() == "ease" ? Curve::EaseInOut(0, 0, 1, 1) : Curve::Linear(0, 0, 1, 1);
        return;
    }
    Read(curve.keys, node);
    // Equal times are refused as well as falling ones, because SmoothSlope divides by the
    // difference.
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        if (curve.keys[i].time <= curve.keys[i - 1].time)
            node.Items()[i].Fail("keys must rise in time");
    }
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        const Node& key = node.Items()[i];
        // A key written as a list of at most two items has no room for tangents, so both get the
        // smooth slope. A longer list or a map keeps the tangents that Read left.
        if (!key.IsList() || key.Items().size() > 2) continue;
        curve.keys[i].inTangent = curve.keys[i].outTangent = SmoothSlope(curve.keys, i);
    }
}

}  // namespace

ENGINE_TYPE(Vector2)
    .Named("Vector2")
    .StoredAs("Engine.Vector2")
    .ValueType()
    .Parse(&ParseVector<2>)
    .Field("x", &Vector2::x)
    .Field("y", &Vector2::y);
ENGINE_TYPE(Vector3)
    .Named("Vector3")
    .StoredAs("Engine.Vector3")
    .ValueType()
    .Parse(&ParseVector<3>)
    .Field("x", &Vector3::x)
    .Field("y", &Vector3::y)
    .Field("z", &Vector3::z);
ENGINE_TYPE(Vector4)
    .Named("Vector4")
    .StoredAs("Engine.Vector4")
    .ValueType()
    .Parse(&ParseVector<4>)
    .Field("x", &Vector4::x)
    .Field("y", &Vector4::y)
    .Field("z", &Vector4::z)
    .Field("w", &Vector4::w);
// The fields describe the stored quaternion, while written content goes through ParseRotation.
ENGINE_TYPE(Quaternion)
    .Named("Quaternion")
    .StoredAs("Engine.Quaternion")
    .ValueType()
    .Parse(&ParseRotation)
    .Field("x", &Quaternion::x)
    .Field("y", &Quaternion::y)
    .Field("z", &Quaternion::z)
    .Field("w", &Quaternion::w);
ENGINE_TYPE(Color)
    .ValueType()
    .Parse(&ParseColor)
    .Field("r", &Color::r)
    .Field("g", &Color::g)
    .Field("b", &Color::b)
    .Field("a", &Color::a);
ENGINE_TYPE(Rect)
    .ValueType()
    .Field("x", &Rect::x)
    .Field("y", &Rect::y)
    .Field("width", &Rect::width)
    .Field("height", &Rect::height);
ENGINE_TYPE(Bounds).ValueType().Field("center", &Bounds::center).Field("extents", &Bounds::extents);
ENGINE_TYPE(Curve::Key)
    .Field("time", &Curve::Key::time)
    .Field("value", &Curve::Key::value)
    .Field("inTangent", &Curve::Key::inTangent)
    .Field("outTangent", &Curve::Key::outTangent);
ENGINE_TYPE(Curve).Parse(&ParseCurve).Field("keys", &Curve::keys);

}  // namespace Engine
