#pragma once

#include <map>
#include <string>
#include <tuple>
#include <type_traits>

#include "backend/api/plugin.h"
#include "backend/core/dispatcher.h"
#include "backend/core/object.h"

namespace Backend {

using Api::EventID;

/// Where the host wants its callbacks.
struct Bindings {
    std::tuple<Api::DelegateTypeV, Api::DelegateTypeB, Api::DelegateTypeI, Api::DelegateTypeP,
               Api::DelegateTypeII, Api::DelegateTypeIP, Api::DelegateTypeLL, Api::DelegateTypePB,
               Api::DelegateTypePI, Api::DelegateTypePL, Api::DelegateTypePP, Api::DelegateTypeIPI,
               Api::DelegateTypePLL, Api::DelegateTypePPP, Api::DelegateTypePII,
               Api::DelegateTypePIB, Api::DelegateTypePIII, Api::DelegateTypePPI,
               Api::DelegateTypePLI, Api::DelegateTypePIBB, Api::DelegateTypePPIB>
        delegates{};
    std::map<EventID, Api::CallbackId> events;
};

/// A text in a callback that the receiver frees.
struct OwnedText {
    std::string text;
};

/// One device's way to the host. The types of the values choose the callback's signature, and one
/// that the host does not have fails to compile.
class Events {
public:
    Events(Dispatcher& dispatcher, const Bindings& bindings, bool heard)
        : _dispatcher(dispatcher), _bindings(bindings), _heard(heard) {}

    /// An event that the host has not bound is dropped.
    template <class... Values>
    void Raise(EventID event, Values... values) {
        const auto bound = _bindings.events.find(event);
        if (_heard && bound != _bindings.events.end()) CallBack(bound->second, values...);
    }

    template <class... Values>
    void CallBack(Api::CallbackId id, Values... values) {
        _dispatcher.Soon([&bindings = _bindings, id, values...] {
            using Delegate = Api::DelegateType<decltype(OnWire(values))...>;
            if (const auto delegate = std::get<Delegate>(bindings.delegates)) {
                delegate(id, OnWire(values)...);
            }
        });
    }

    /// Answers with an object, which is kept until the host has read it.
    template <class T>
    void CallBackLending(Api::CallbackId id, const Owned<T>& object) {
        CallBack(id, Handle{object.Get()});
        _dispatcher.AfterCallbacks([object] {});
    }

private:
    static int32_t OnWire(int32_t value) { return value; }
    static int64_t OnWire(int64_t value) { return value; }
    static Api::Flag OnWire(bool value) { return static_cast<Api::Flag>(value); }
    static void* OnWire(Handle handle) { return handle; }
    static void* OnWire(Api::Utf8 lent) { return const_cast<char*>(lent); }
    static void* OnWire(const OwnedText& owned) { return HandOverUtf8(owned.text); }
    template <class Enum>
        requires std::is_enum_v<Enum>
    static int32_t OnWire(Enum value) {
        return static_cast<int32_t>(value);
    }

    Dispatcher& _dispatcher;
    const Bindings& _bindings;
    bool _heard;
};

}  // namespace Backend
