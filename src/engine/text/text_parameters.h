#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace Engine {

/// Named values for the localised texts on this object and below it.
class TextParameters : public Component {
public:
    Event<> OnChanged;

    const Localization::Parameters& Values() const { return _values; }
    void Set(std::string_view name, std::string value);

private:
    template <class>
    friend struct TypeTable;

    Localization::Parameters _values;
};

}  // namespace Engine
