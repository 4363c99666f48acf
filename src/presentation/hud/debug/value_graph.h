#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace HockeyBase {

/// The recent history of named values, for a developer's graphs. Submit a frame's values and then
/// call `Advance`; a frame without a value holds NaN.
class ValueGraph : public Engine::Component {
public:
    int valueHistory = 180;  ///< samples kept for each key; set it before the first

    std::vector<std::string> Keys() const;
    void SubmitValue(const std::string& key, float value);
    void Advance();
    /// 0 is the oldest sample, and `valueHistory` - 1 this frame's. An unknown key throws.
    float GetValue(const std::string& key, int index) const;

private:
    std::map<std::string, std::vector<float>> _values;
    int _currentIndex = 0;
};

}  // namespace HockeyBase
