/*
 * Shows messages one after another. ShowMessage queues a message and starts DisplayMessages unless
 * it is running; that routine picks a handler by MessageType, fills it, shows its object for the
 * duration, and hides the panel once the queue is empty. A type that is not in the handler map
 * goes to DefaultHandler.
 */
#include "presentation/hud/banners/messenger.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "presentation/hud/banners/message_handlers.h"

namespace HockeyBase {

ENGINE_TYPE(MatchHUDMessenger, MatchHUDPanel)
    .Field("DefaultHandler", &MatchHUDMessenger::DefaultHandler, Engine::kRequired);

void MatchHUDMessenger::OnSetup() {
    _match->OnClearMessages.Add(this, &MatchHUDMessenger::HideAllMessages);
    for (auto* handler :
         Object().GetComponentsInChildren<MatchHUDMessageHandler>(Engine::Inactive::Include)) {
        // MessageType must equal the name of the handler's object; of two with one name, the later
        // is kept.
        _messageHandlers[handler->Object().Name()] = handler;
    }
}

void MatchHUDMessenger::ShowMessage(std::unique_ptr<MatchHUDMessage> message) {
    _messages.push_back(std::move(message));
    // The running routine will reach the new message itself.
    if (_messageRoutine.IsRunning()) return;
    Show();
    _messageRoutine = StartRoutine(DisplayMessages());
}

Engine::Routine MatchHUDMessenger::DisplayMessages() {
    while (!_messages.empty()) {
        const std::unique_ptr<MatchHUDMessage> message = std::move(_messages.front());
        _messages.pop_front();
        const auto named = _messageHandlers.find(message->MessageType);
        const auto handler = named != _messageHandlers.end() ? named->second : DefaultHandler;

        _currentMessageHandler = &handler->Object();
        handler->SetupForMessage(*message);
        _currentMessageHandler->SetActive(true);
        co_await Engine::WaitForSeconds(message->Duration);
        HideCurrentMessage();
    }
    Hide();
}

void MatchHUDMessenger::HideCurrentMessage() {
    if (_currentMessageHandler) _currentMessageHandler->SetActive(false);
    _currentMessageHandler = nullptr;
}

void MatchHUDMessenger::HideAllMessages() {
    // Stopped first, as the routine works on the queue and handler cleared below; its own hiding
    // after the wait is then done here.
    _messageRoutine.Stop();
    _messages.clear();
    HideCurrentMessage();
    Hide();
}

}  // namespace HockeyBase
