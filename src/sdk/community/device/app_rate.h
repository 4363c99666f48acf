#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/asset.h"

namespace Tolvane::Experience {

struct AppRateData : Engine::Asset {
    /// Null while there is no such asset.
    static std::shared_ptr<AppRateData> Instance();

    /// Without one the prompt is never due.
    std::optional<std::string> SupportEmail = "support@wexmoor.example";
    int DismissDisableCount = 3;
    int SignificantEventCountInitialInstallFirstTime = 3;
    int SignificantEventCountInitialInstall = 3;
    int SignificantEventCountUpdateFirstTime = 3;
    int SignificantEventCountUpdate = 3;
};

/// Counts the moments worth asking for a rating at.
class AppRate {
public:
    /// Returns whether the prompt is due.
    static bool RaiseSignificantEvent();
    static bool HasShownAtLeastOnce();
    static void DismissAppRate();
    static void ShowAppReviewPage();
    static void ComposeSupportEmail();
};

}  // namespace Tolvane::Experience
