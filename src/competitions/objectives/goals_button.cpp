/*
 * Shows on a hub button what ObjectiveManager reports about the objectives. Refresh asks the
 * manager anew at each call and keeps no state of its own, so the texts and marks are as current
 * as the last call. Each scene reference is tested before use, so a layout may leave some of them
 * unset.
 */
#include "competitions/objectives/goals_button.h"

#include "competitions/objectives/objective_manager.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/text/text.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;

namespace Championship {

ENGINE_TYPE(GoalsButton, Shell::HubButton)
    .Field("NormalContainer", &GoalsButton::NormalContainer)
    .Field("HighlightContainer", &GoalsButton::HighlightContainer)
    .Field("CompletedNumber", &GoalsButton::CompletedNumber)
    .Field("ButtonAction", &GoalsButton::ButtonAction)
    .Field("NotificationCount", &GoalsButton::NotificationCount)
    .Field("NotificationObjects", &GoalsButton::NotificationObjects);

namespace {

constexpr const char* kResetsInTerm = "HUB/ResetsIn";

}  // namespace

void GoalsButton::Refresh() {
    const ObjectiveManager* manager = ObjectiveManager::Instance();
    // Without a manager the button keeps whatever it showed before.
    if (!manager) return;
    const bool toCollect = manager->HasItemsToCollect();
    // New objectives light the highlight too, while the notification objects below react to
    // waiting rewards alone.
    if (HighlightContainer) HighlightContainer->SetActive(toCollect || manager->HasNewItems());
    for (Engine::SceneObject* object : NotificationObjects) {
        if (object) object->SetActive(toCollect);
    }
    if (ButtonAction) {
        const std::string countdown = GetCountdownString(manager->GetDailyTimeRemaining());
        const std::string text = Engine::Localization::Translate(kResetsInTerm);
        // A missing translation still leaves the bare countdown; otherwise it replaces "{0}" in
        // the translated text.
        ButtonAction->SetValue(text.empty() ? countdown
                                            : Engine::ReplaceAll(text, "{0}", countdown));
        // The countdown gives way while rewards wait to be collected.
        ButtonAction->Object().SetActive(!toCollect);
    }
    if (NotificationCount) {
        const int count = manager->GetNumberOfItemsToCollect();
        NotificationCount->SetValue(count > 0 ? std::to_string(count) : "");
    }
    for (Engine::UI::Text* text : CompletedNumber) {
        if (text)
            text->SetValue(Engine::Format("{0}/{1}", manager->GetNumberOfCompletedItems(),
                                          manager->GetNumberOfVisibleItems()));
    }
}

}  // namespace Championship
