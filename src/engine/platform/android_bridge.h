#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/per_application.h"

namespace Engine {

/// Static methods of the Android application layer. Elsewhere there are none, unless a test adds
/// its own.
struct AndroidBridge {
    static AndroidBridge& Get() { return PerApplication<AndroidBridge>(); }

    /// Those without arguments that return an integer, by class and method name.
    std::map<std::pair<std::string, std::string>, std::function<int()>> IntMethods;
};

}  // namespace Engine
