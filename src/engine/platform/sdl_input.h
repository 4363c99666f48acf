#pragma once

union SDL_Event;

namespace Engine::SdlInput {

/// Reports what an event says of keys, the mouse, fingers and controllers to `InputFeed`.
void Handle(const SDL_Event& event);

}  // namespace Engine::SdlInput
