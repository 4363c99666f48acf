/*
 * Shows the pages that the native library asks for in one overlay object per application.
 * `Connect` installs a callback that turns a page into three strings and queues `Show` for the
 * main thread; `Show` makes the overlay if there is none and fills in its texts.
 */
#include "sdk/community/social/platform_overlay.h"

#include <fmt/format.h>

#include "backend/api/host.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Social {

ENGINE_TYPE(PlatformOverlay, Engine::Component)
    .Field("Title", &PlatformOverlay::Title, Engine::kRequired)
    .Field("Labels", &PlatformOverlay::Labels, Engine::kRequired)
    .Field("Values", &PlatformOverlay::Values, Engine::kRequired)
    .Method("Close", &PlatformOverlay::Close);

namespace {

void Show(const std::string& title, const std::string& labels, const std::string& values) {
    auto& overlay = Engine::PerApplication<Engine::Ref<PlatformOverlay>>();
    if (!overlay)
        overlay = Engine::Instantiate("sdk/platform_overlay").GetComponent<PlatformOverlay>();
    overlay->Title->SetValue(title);
    overlay->Labels->SetValue(labels);
    overlay->Values->SetValue(values);
}

}  // namespace

void PlatformOverlay::Connect() {
    Native::tolvaneHost_setOverlay([](const Native::OverlayPage* page) {
        // Puts one cell on each line: with a rowCount of 3, the cells A, B and C become "A\nB\nC".
        // Labels and values use the same count, which keeps their lines level.
        const auto column = [page](const Native::Utf8* cells) {
            return fmt::to_string(fmt::join(cells, cells + page->rowCount, "\n"));
        };
        // The strings are built before queuing, so the queued call owns its text and does not
        // touch `page` when it runs later.
        PluginInterface::QueueRunOnMainThread(std::bind_front(
            Show, std::string(page->title), column(page->labels), column(page->values)));
    });
}

void PlatformOverlay::Close() {
    Engine::Destroy(&Object());
}

}  // namespace Tolvane::Social
