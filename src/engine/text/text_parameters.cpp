/*
 * Stores named values and raises `OnChanged` only when a value is new or differs, so setting an
 * equal one again disturbs nobody.
 */
#include "engine/text/text_parameters.h"

#include "engine/core/type_table.h"

namespace Engine {

ENGINE_TYPE(TextParameters, Component).Field("values", &TextParameters::_values);

void TextParameters::Set(std::string_view name, std::string value) {
    const auto known = _values.find(name);
    if (known != _values.end() && known->second == value) return;
    _values[std::string(name)] = std::move(value);
    OnChanged();
}

}  // namespace Engine
