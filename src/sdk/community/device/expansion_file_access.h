#pragma once

#include "engine/core/routine.h"

namespace Tolvane::Helpers {

/// On Android, whether the game may read the files that came beside its package.
class ExpansionFileHelper {
public:
    enum class AccessState {
        IgnorePlatform = -1,
        PermittedFound,
        PermittedNotFound,
        PermissionRequesting,
        NotPermitted
    };

    static constexpr const char* kAndroidClass = "com.wexmoorgames.tolvane.ExpansionFileHelper";

    static AccessState CurrentAccessState();
    /// Lasts while the user is being asked.
    static Engine::Routine EnsureAccessCoroutine();
};

}  // namespace Tolvane::Helpers
