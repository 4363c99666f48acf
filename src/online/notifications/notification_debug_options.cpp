/*
 * Adds three entries to the debug console's Prompts category: one schedules the local
 * notifications at once, one opens the popup that asks for permission, and one shows a panel of
 * what was last scheduled. The list component reads the handler's record again on each update, so
 * a new round of scheduling appears without any signal between the two.
 */
#include <fmt/format.h>

#include "engine/core/type_table.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "online/notifications/notification_handler.h"
#include "shell/debug/debug_options.h"
#include "shell/menus/menu_navigation.h"

using Shell::DebugOption;
using Shell::DebugOptions;

namespace Online {

/// The debug console's list of the notifications that were last left behind, with their delays.
class NotificationList : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> Lines;
    float LineHeight = 40;

private:
    void Update() override {
        const NotificationHandler* handler = NotificationHandler::Instance();
        // Without a text object or a running handler, the list keeps what it last showed.
        if (!Lines || !handler) return;
        std::string text;
        for (const auto& scheduled : handler->LastScheduled()) {
            // Whole minutes, with the seconds cut off: a delay of 5430 s gives 90 minutes, shown
            // as "1h 30m".
            const auto minutes = static_cast<long long>(scheduled.delay.count() / 60);
            text += fmt::format("{}  {}h {:02}m  {}\n", scheduled.id, minutes / 60, minutes % 60,
                                scheduled.body);
        }
        if (text.empty()) text = "(none)\n";
        Lines->SetValue(text);
        // Each entry ends in a line break, so counting breaks counts lines: two entries at the
        // default 40 make a height of 80. A break inside a body counts too.
        const auto lines = std::ranges::count(text, '\n');
        Engine::UI::RectTransform::Of(Lines->Object()).Size.y =
            static_cast<float>(lines) * LineHeight;
        Engine::UI::RectTransform::Of(Object()).Size.y = static_cast<float>(lines) * LineHeight;
    }
};

ENGINE_TYPE(NotificationList, Engine::Component)
    .Field("Lines", &NotificationList::Lines)
    .Field("LineHeight", &NotificationList::LineHeight);

namespace {

const DebugOptions::Registration kNotificationOptions({
    {.category = "Prompts",
     .name = "Leave Notifications",
     .sort = 50,
     .press =
         [] {
             if (NotificationHandler* handler = NotificationHandler::Instance())
                 handler->ShowNotifications();
         }},
    // The game never asks by itself: the system's own question is enough on every platform.
    {.category = "Prompts",
     .name = "Ask For Notifications",
     .sort = 49,
     .press =
         [] {
             // Inactive objects are searched too, since a popup that is not on screen may be
             // switched off.
             auto* popup =
                 Engine::Scenes::FindComponent<NotificationRequestPopup>(Engine::Inactive::Include);
             if (popup && popup->MenuNavigation) popup->MenuNavigation->PopupShow(&popup->Object());
         }},
    {.category = "Prompts",
     .name = "Notifications Left",
     .kind = DebugOption::Kind::Panel,
     .sort = 51,
     .panel = "online/notifications/notification_list"},
});

}  // namespace

}  // namespace Online
