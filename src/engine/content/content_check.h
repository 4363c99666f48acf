#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Collects the faults that a check of the content finds.
class ContentReport {
public:
    /// Runs one step, noting what it throws.
    void Try(const std::function<void()>& step);
    void Add(std::string fault);

    const std::vector<std::string>& Faults() const { return _faults; }

private:
    std::vector<std::string> _faults;
};

/// Adds a module's own step to the check: `const ContentCheck kCheck(&CheckShaders);`.
struct ContentCheck {
    explicit ContentCheck(void (*check)(ContentReport& report));
};

/// Loads every scene, template, asset and text of the current application, then runs the added
/// steps.
ContentReport CheckContent();

}  // namespace Engine
