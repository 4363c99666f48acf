// Faults of a screen that are easy to overlook in a picture.

#include <algorithm>

#include "lab/drive/interface_checks.h"

#include "engine/content/formats/distance_field.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/shape_atlas.h"
#include "engine/ui/text/text.h"
#include "lab/drive/command.h"
#include "lab/drive/object_search.h"

namespace Lab {
namespace {

using Engine::SceneObject;
namespace UI = Engine::UI;

/// Less than this many pixels each way is letters touching, not one written over the other.
constexpr float kLeastOverlap = 3.0f;
/// What is drawn between two texts hides the one behind when it is at least this opaque.
constexpr float kSolid = 0.9f;

struct Ink {
    const UI::Text* text;
    std::string shown;
    UI::Box box;
    std::size_t order;  ///< among the screen's graphics, from the back
    bool isSettled;     ///< not fading in or out
};

/// The box round the letters as drawn, rather than the box they were given: each letter's picture
/// has the distance field's reach round it.
UI::Box InkOf(const UI::ShownGraphic& graphic, const UI::Text& text) {
    UI::Box letters = UI::kNowhere;
    for (const UI::Polygon& polygon : graphic.Source->Polygons()) {
        for (const UI::Vertex& vertex : polygon) letters = letters.Including(vertex.Position);
    }
    const float reach =
        static_cast<float>(Engine::kFieldReach) / UI::kGlyphTexelsPerEm * text.Lines().FontSize();
    letters = letters.Inset(Engine::Vector4(reach));
    if (letters.IsEmpty()) return letters;
    return letters.Transformed(graphic.Look.ToCanvas).Intersection(graphic.Look.Clip);
}

/// Whether what is drawn over the whole overlap, a dimming and a panel say, hides the one behind,
/// between the two, or both, in front of them.
bool IsOutOfSight(const std::vector<UI::ShownGraphic>& graphics, const Ink& back,
                  const UI::Box& overlap) {
    float seen = 1.0f;
    for (std::size_t i = back.order + 1; i < graphics.size(); ++i) {
        const UI::ShownGraphic& graphic = graphics[i];
        if (!graphic.IsVisible() || dynamic_cast<const UI::Text*>(graphic.Source)) continue;
        const UI::Box cover = graphic.Bounds().Intersection(graphic.Look.Clip);
        if (glm::all(glm::lessThanEqual(cover.Min, overlap.Min)) &&
            glm::all(glm::greaterThanEqual(cover.Max, overlap.Max)))
            seen *= 1.0f - graphic.Look.Tint.a;
    }
    return seen <= 1.0f - kSolid;
}

void CheckTextsFit(Driver&, Words&) {
    std::string faults;
    for (const std::string& fault : TextsThatSpill()) faults += "\n  " + fault;
    if (!faults.empty()) throw std::runtime_error("these texts do not fit their boxes:" + faults);
}

void CheckTextsApart(Driver&, Words&) {
    std::string faults;
    for (const std::string& fault : TextsOverTexts()) faults += "\n  " + fault;
    if (!faults.empty()) throw std::runtime_error("these texts are written over others:" + faults);
}

const DriveCommand kTextsFit("texts-fit", "Fails if a text on the screen spills out of its box",
                             &CheckTextsFit);
const DriveCommand kTextsApart(
    "texts-apart",
    "Fails if a text is written over another in sight, with nothing solid between them",
    &CheckTextsApart);

bool IsBelowAny(const UI::ShownGraphic& graphic, const std::vector<SceneObject*>& roots) {
    return std::ranges::any_of(
        roots, [&](SceneObject* root) { return graphic.Source->Object().IsInside(*root); });
}

/// Whether something drawn of `cover`, or within `reach` of it, lies over something drawn of
/// `object`, in front of it.
bool IsCovered(const std::string& object, const std::string& cover, float reach) {
    const std::vector<SceneObject*> objects = FindObjects(object);
    const std::vector<SceneObject*> covers = FindObjects(cover);
    std::vector<UI::Box> beneath;
    for (const UI::ShownGraphic& graphic : GraphicsOnScreen()) {
        if (!graphic.IsVisible()) continue;
        const UI::Box shown = graphic.Bounds().Intersection(graphic.Look.Clip);
        if (IsBelowAny(graphic, objects)) {
            beneath.push_back(shown);
        } else if (IsBelowAny(graphic, covers) &&
                   std::ranges::any_of(beneath, [&](const UI::Box& box) {
                       return box.Overlaps(shown.Inset(Engine::Vector4(-reach)));
                   })) {
            return true;
        }
    }
    return false;
}

const DriveCondition kCovered(
    "covered OBJECT by OBJECT [margin UNITS]",
    "Something drawn of the second, or that many canvas units round it, lies in front of the first",
    [](Driver&, Words& words) -> Test {
        std::string object = words.Next();
        if (!words.Accept("by")) throw std::runtime_error("covered OBJECT by OBJECT");
        std::string cover = words.Next();
        const float reach = words.Accept("margin") ? words.Number() : 0.0f;
        return [object, cover, reach] { return IsCovered(object, cover, reach); };
    });

/// Whether a text below the object wraps so that a word is left on a line of its own.
bool LeavesWordAlone(const std::string& object) {
    for (SceneObject* found : FindObjects(object)) {
        for (const ShownText& shown : ShownTexts()) {
            if (!shown.object->IsInside(*found)) continue;
            if (shown.object->GetComponent<UI::Text>()->Lines().LeavesWordAlone()) return true;
        }
    }
    return false;
}

const DriveCondition kLoneWord("lone-word OBJECT",
                               "A text it shows wraps and leaves a word on a line of its own",
                               [](Driver&, Words& words) -> Test {
                                   return
                                       [object = words.Next()] { return LeavesWordAlone(object); };
                               });

}  // namespace

std::vector<std::string> TextsThatSpill() {
    std::vector<std::string> faults;
    for (const ShownText& shown : ShownTexts()) {
        if (!shown.object->GetComponent<Engine::UI::Text>()->Lines().Overflows()) continue;
        faults.push_back(fmt::format("{}: {}", shown.object->Path(), shown.text));
    }
    return faults;
}

std::vector<std::string> TextsOverTexts() {
    const std::vector<UI::ShownGraphic> graphics = GraphicsOnScreen();
    const std::vector<ShownText> shownTexts = ShownTexts();
    std::vector<Ink> inks;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const auto* text = dynamic_cast<const UI::Text*>(graphics[i].Source);
        if (!text || !graphics[i].IsVisible()) continue;
        const auto shown = std::ranges::find(shownTexts, &text->Object(), &ShownText::object);
        if (shown == shownTexts.end()) continue;
        const UI::Box box = InkOf(graphics[i], *text);
        if (!box.IsEmpty())
            inks.push_back({text, shown->text, box, i, graphics[i].Look.Tint.a >= kSolid});
    }
    std::vector<std::string> faults;
    for (std::size_t b = 0; b < inks.size(); ++b) {
        for (std::size_t f = b + 1; f < inks.size(); ++f) {
            const Ink& back = inks[b];
            const Ink& front = inks[f];
            if (!front.isSettled) continue;
            const UI::Box overlap = back.box.Intersection(front.box);
            if (overlap.Width() < kLeastOverlap || overlap.Height() < kLeastOverlap) continue;
            if (IsOutOfSight(graphics, back, overlap)) continue;
            faults.push_back(fmt::format("\"{}\" ({}) under \"{}\" ({})", back.shown,
                                         back.text->Object().Path(), front.shown,
                                         front.text->Object().Path()));
        }
    }
    return faults;
}

}  // namespace Lab
