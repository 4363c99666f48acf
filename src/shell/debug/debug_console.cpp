/*
 * Builds the debug panel from the option table and keeps its rows in step with the values behind
 * them. Open makes the tabs, a tab's toggle runs Choose, and Choose replaces the rows through
 * AddRow. The controls call the option's own functions, and Refresh reads the values back. Rows
 * hold pointers into the option table, which must therefore outlive them.
 */
#include "shell/debug/debug_console.h"

#include <fmt/format.h>

#include "engine/core/debug_panel.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "shell/debug/debug_access.h"
#include "shell/debug/debug_options.h"

namespace Shell {

ENGINE_TYPE(DebugConsole, Engine::Component)
    .Field("Panel", &DebugConsole::Panel, Engine::kRequired)
    .Field("Categories", &DebugConsole::Categories, Engine::kRequired)
    .Field("Options", &DebugConsole::Options, Engine::kRequired)
    .Field("ReadoutSeconds", &DebugConsole::ReadoutSeconds)
    .Method("Close", &DebugConsole::Close);

namespace {

using Engine::UI::Button;
using Engine::UI::Text;
using Engine::UI::Toggle;
using Kind = DebugOption::Kind;

// The template must have an object at `path` with a Text on it; there is no fallback.
Text& TextOf(Engine::SceneObject& object, std::string_view path) {
    return *object.Find(path)->GetComponent<Text>();
}

std::string Shown(float value) {
    // This format drops trailing zeros: 1 shows as "1" and 0.25 as "0.25".
    return fmt::format("{:g}", value);
}

}  // namespace

bool DebugConsole::IsOpen() const {
    return Panel->IsActiveInHierarchy();
}

void DebugConsole::Open() {
    if (!DebugAccess::Answer().Granted()) return;
    // Read before the panel is activated, so that opening an open console does not announce it a
    // second time.
    const bool wasOpen = IsOpen();
    Panel->SetActive(true);
    if (!wasOpen) Engine::OnDebugPanelVisibilityChanged()(true);
    // Tabs are made once and kept. Each is named for its category, which is how Find reaches the
    // first one below.
    if (Categories->Children().empty()) {
        for (const std::string& category : DebugOptions::Categories()) {
            Engine::SceneObject& tab = Engine::Instantiate("shell/debug/category_tab", Categories);
            tab.SetName(category);
            TextOf(tab, "Label").SetValue(category);
            // The category is captured by copy, because the list it comes from is gone after the
            // loop.
            tab.GetComponent<Toggle>()->OnSwitchedOn.Add(this,
                                                         [this, category] { Choose(category); });
        }
    }
    const std::vector<std::string> categories = DebugOptions::Categories();
    if (_category.empty() && !categories.empty()) {
        // The first opening switches the first tab on, which leads to Choose through OnSwitchedOn.
        // Later openings keep the chosen category and only read its rows again, as values may have
        // changed while the panel was closed.
        Categories->Find(categories.front())->GetComponent<Toggle>()->SetIsOn(true);
    } else {
        for (const Row& row : _rows) Refresh(row);
    }
}

void DebugConsole::Close() {
    if (!IsOpen()) return;
    Panel->SetActive(false);
    Engine::OnDebugPanelVisibilityChanged()(false);
}

void DebugConsole::Choose(const std::string& category) {
    _category = category;
    // Cleared before the row objects are destroyed, so that no Row is left referring to their
    // controls.
    _rows.clear();
    for (Engine::SceneObject* row : Options->Children()) Engine::Destroy(row);
    for (const DebugOption* option : DebugOptions::In(category)) AddRow(*option);
}

void DebugConsole::AddRow(const DebugOption& option) {
    static constexpr const char* kTemplates[] = {
        "shell/debug/option_button", "shell/debug/option_toggle", "shell/debug/option_number",
        "shell/debug/option_readout"};
    // kTemplates follows the order of Kind: Button is 0 and Readout is 3. Panel comes last and has
    // no entry, as it brings its own template.
    Engine::SceneObject& row = Engine::Instantiate(
        option.kind == Kind::Panel ? option.panel : kTemplates[static_cast<int>(option.kind)],
        Options);
    row.SetName(option.name);
    Row shown{&option, nullptr, nullptr};
    switch (option.kind) {
        case Kind::Button:
            TextOf(row, "Label").SetValue(option.name);
            row.GetComponent<Button>()->OnClick.Add(this, [&option] { option.press(); });
            break;
        case Kind::Toggle:
            TextOf(row, "Label").SetValue(option.name);
            shown.toggle = row.GetComponent<Toggle>();
            // Set without notice and before the handler is added, so that showing the state does
            // not call setOn.
            shown.toggle->SetIsOnWithoutNotice(option.isOn());
            shown.toggle->OnValueChanged.Add(this, [&option](bool on) { option.setOn(on); });
            break;
        case Kind::Number:
            TextOf(row, "Name").SetValue(option.name);
            shown.value = &TextOf(row, "Value");
            row.Find("Less")->GetComponent<Button>()->OnClick.Add(
                this, [this, &option] { Step(option, -1); });
            row.Find("More")->GetComponent<Button>()->OnClick.Add(
                this, [this, &option] { Step(option, 1); });
            break;
        case Kind::Readout:
            TextOf(row, "Name").SetValue(option.name);
            shown.value = &TextOf(row, "Value");
            break;
        case Kind::Panel: break;
    }
    Refresh(_rows.emplace_back(shown));
}

void DebugConsole::Step(const DebugOption& option, float direction) {
    // The option may clamp or refuse the new value, so the row is read again instead of showing
    // the sum. With a step of 0.25, More asks for 1.25 when the value is 1.
    option.setNumber(option.number() + direction * option.step);
    for (const Row& row : _rows) {
        if (row.option == &option) Refresh(row);
    }
}

void DebugConsole::Refresh(const Row& row) const {
    const DebugOption& option = *row.option;
    if (row.toggle) row.toggle->SetIsOnWithoutNotice(option.isOn());
    if (!row.value) return;
    // A number option may have `read` as well; its text then takes the place of the figure.
    if (option.read) {
        row.value->SetValue(option.read());
    } else if (option.number) {
        row.value->SetValue(Shown(option.number()));
    }
}

void DebugConsole::Update() {
    // Readouts follow what they show while the panel is open; closed, it costs nothing.
    if (!IsOpen() || Engine::Time::RealSinceStart() < _refreshedAt + ReadoutSeconds) return;
    _refreshedAt = Engine::Time::RealSinceStart();
    for (const Row& row : _rows) {
        // Toggles and numbers are not polled here; they are read again on opening, and a number
        // also after a step.
        if (row.option->kind == Kind::Readout) Refresh(row);
    }
}

}  // namespace Shell
