#include "sdk/core/types/debug_text.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Tolvane {

namespace {

std::string FullClassName(const Types::BaseObject& object) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : typeid(object).name();
    for (size_t at = 0; (at = name.find("::", at)) != name.npos;) name.replace(at, 2, ".");
    return name;
}

}  // namespace

std::string Types::BaseObject::ToString() const {
    return fmt::format("{}<{:016x}>", FullClassName(*this), reinterpret_cast<uintptr_t>(_ptr));
}

std::string Helpers::DebugText(Engine::DateTime time) {
    const auto [year, month, day, hour, minute, second] = time.ToParts();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

std::string Helpers::DebugText(TimeSpan span) {
    const int64_t seconds = std::abs(int64_t{WholeSeconds(span)});
    return fmt::format("{}{:02}:{:02}:{:02}", span.count() < 0 ? "-" : "", seconds / 3600,
                       seconds / 60 % 60, seconds % 60);
}

std::string Helpers::ToStringParams(const Types::BaseObject& object,
                                    std::initializer_list<ParamPair> pairs) {
    const std::string name = FullClassName(object);
    std::string joined;
    for (const ParamPair& pair : pairs) joined += (joined.empty() ? "" : ", ") + pair.ToString();
    return fmt::format("{}<0x{:016X}>[{}]", name.substr(name.rfind('.') + 1),
                       reinterpret_cast<uintptr_t>(object.Ptr()), joined);
}

}  // namespace Tolvane
