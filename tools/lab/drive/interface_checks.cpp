// Faults of a screen that are easy to overlook in a picture.

#include "engine/ui/text/text.h"
#include "lab/drive/command.h"
#include "lab/drive/object_search.h"

namespace Lab {
namespace {

void CheckTextsFit(Driver&, Words&) {
    std::string faults;
    for (const ShownText& shown : ShownTexts()) {
        if (!shown.object->GetComponent<Engine::UI::Text>()->Lines().Overflows()) continue;
        faults += fmt::format("\n  {}: {}", shown.object->Path(), shown.text);
    }
    if (!faults.empty()) throw std::runtime_error("these texts do not fit their boxes:" + faults);
}

const DriveCommand kTextsFit("texts-fit", "Fails if a text on the screen spills out of its box",
                             &CheckTextsFit);

}  // namespace
}  // namespace Lab
