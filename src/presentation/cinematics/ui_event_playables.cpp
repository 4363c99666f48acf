/*
 * Raises a show event on the first frame that finds a presenter and the hide event when the clip
 * pauses. The kept presenter marks the panel as shown, so neither is repeated.
 */
#include "presentation/cinematics/ui_event_playables.h"

#include "engine/core/type_table.h"
#include "presentation/match_presenter.h"

namespace HockeyBase {

ENGINE_TYPE(UIEventPlayableBehaviour).Field("EventName", &UIEventPlayableBehaviour::EventName);
ENGINE_TYPE(UIEventPlayableClip, Engine::TimelineClip)
    .Field("Template", &UIEventPlayableClip::Template);
ENGINE_TYPE(UIEventPlayableTrack, Engine::TimelineTrack);

void UIEventPlayableBehaviour::ProcessFrame(Engine::Component* binding) {
    if (_presenter) return;
    _presenter = dynamic_cast<MatchPresenter*>(binding);
    if (_presenter) _presenter->GetShowEvent(EventName)(_presenter->GetMatch());
}

void UIEventPlayableBehaviour::OnPause() {
    // Clearing it lets the clip show its panel again on resuming.
    if (MatchPresenter* presenter = std::exchange(_presenter, nullptr)) {
        presenter->GetHideEvent(EventName)(presenter->GetMatch());
    }
}

}  // namespace HockeyBase
