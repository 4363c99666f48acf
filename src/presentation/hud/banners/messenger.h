#pragma once

#include <deque>
#include <map>
#include <memory>

#include "presentation/hud/banners/message.h"
#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

class MatchHUDMessageHandler;

/// Shows banners one at a time, each through the handler below it that is named for its type.
class MatchHUDMessenger : public MatchHUDPanel {
public:
    Engine::Ref<MatchHUDMessageHandler> DefaultHandler;

    /// Shows it inside this call if nothing else is showing.
    void ShowMessage(std::unique_ptr<MatchHUDMessage> message);
    void HideAllMessages();

private:
    void OnSetup() override;
    Engine::Routine DisplayMessages();
    void HideCurrentMessage();

    std::deque<std::unique_ptr<MatchHUDMessage>> _messages;
    std::map<std::string, Engine::Ref<MatchHUDMessageHandler>> _messageHandlers;
    ObjectRef _currentMessageHandler;
    Engine::RoutineHandle _messageRoutine;
};

}  // namespace HockeyBase
