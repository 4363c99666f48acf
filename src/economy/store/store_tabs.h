#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets/toggle.h"
#include "online/metrics.h"

namespace Economy {

/// How both stores move between their tabs: the tab asked for is shown by switching its toggle on,
/// and every change of tab is reported once.
template <class Tab>
void ChangeStoreTab(Tab& selected, Tab destination, std::string (*name)(Tab)) {
    if (destination != selected)
        Online::Metrics::StoreAction(Online::Metrics::StoreActionType::ChangeTab, name(selected),
                                     name(destination));
    selected = destination;
}

/// Nothing without a target; one out of range shows `fallback`.
template <class Tab, std::size_t kCount>
void ShowStoreTabTarget(std::optional<Tab> target, Tab& selected, Tab fallback,
                        const std::array<Engine::Ref<Engine::UI::Toggle>, kCount>& toggles) {
    if (!target) return;
    const auto index = static_cast<std::size_t>(*target);
    if (index >= kCount) {
        Engine::Log::Error("TargetTab set to value not covered in switch");
        selected = fallback;
    } else {
        selected = *target;
    }
    if (const auto& toggle = toggles[static_cast<std::size_t>(selected)]) toggle->SetIsOn(true);
}

}  // namespace Economy
