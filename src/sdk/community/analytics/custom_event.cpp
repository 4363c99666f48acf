/*
 * Keeps attributes in a list and copies them into a native dictionary on sending. The list itself
 * is left as it was, so the same event can be sent again.
 */
#include "sdk/community/analytics/custom_event.h"

#include "sdk/core/plugin_interface.h"

namespace Tolvane::Analytics {

void CustomEvent::Set(const std::string& name, Value value) {
    // A linear search by name; a known name keeps its place and takes the new value, even one of
    // another type.
    const auto known = std::ranges::find(_attributes, name, &std::pair<std::string, Value>::first);
    if (known == _attributes.end()) {
        _attributes.emplace_back(name, std::move(value));
    } else {
        known->second = std::move(value);
    }
}

void CustomEvent::SendEvent(Vantrel::MessageUrgencyLevel urgencyLevel) const {
    // The size counts null attributes too: three with one null ask for room for three, and two are
    // added.
    const Native::Handle dictionary =
        Call(Native::vqVantrel_createEventDictionaryR, static_cast<int32_t>(_attributes.size()));
    for (const auto& [name, value] : _attributes) {
        if (const auto* integer = std::get_if<int>(&value)) {
            Native::vqVantrel_addAttributeInteger(dictionary, name.c_str(), *integer);
        } else if (const auto* real = std::get_if<float>(&value)) {
            Native::vqVantrel_addAttributeFloat(dictionary, name.c_str(), *real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            Native::vqVantrel_addAttributeString(dictionary, name.c_str(), text->c_str());
        }
    }
    Native::vqVantrel_sendEventDictionary(dictionary, _eventName.c_str(), urgencyLevel);
}

}  // namespace Tolvane::Analytics
