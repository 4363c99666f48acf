#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Shell {

/// One entry of the debug console: a button, a switch, a number to step, a readout, or a tool of
/// its own made from a template (`panel`) and shown as the row. The console lists its categories
/// alphabetically down its side, and within one the entries by `sort`, then in the order they were
/// added.
struct DebugOption {
    enum class Kind { Button, Toggle, Number, Readout, Panel };

    std::string category, name;
    Kind kind = Kind::Button;
    int sort = 0;

    std::function<void()> press;           ///< a button
    std::function<bool()> isOn;            ///< a switch
    std::function<void(bool)> setOn;       ///< a switch
    std::function<float()> number;         ///< a number
    std::function<void(float)> setNumber;  ///< a number
    float step = 1;                        ///< what one press of its arrows adds or takes
    std::function<std::string()> read;     ///< a readout
    std::string panel;  ///< a tool's template, such as "online/pictures/picture_tester"
};

/// The option table of the debug console. Add options from anywhere, once at start-up:
///
///     const DebugOptions::Registration kShopOptions({
///         {.category = "Store", .name = "Open All Packs", .press = [] { ... }},
///     });
class DebugOptions {
public:
    struct Registration {
        explicit Registration(std::vector<DebugOption> options);
    };

    static void Add(DebugOption option);
    /// Alphabetical.
    static std::vector<std::string> Categories();
    static std::vector<const DebugOption*> In(const std::string& category);
    static const DebugOption* Find(const std::string& category, const std::string& name);
};

}  // namespace Shell
