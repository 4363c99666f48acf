#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vector.h"

/// What the game is shown on, in pixels. Without a window it is 1920 by 1080 until it is set.
namespace Engine::Screen {

/// What notches and rounded corners take from each edge.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

int Width();
int Height();
Vector2 Size();
void SetSize(int width, int height);

Padding SafePadding();
void SetSafePadding(Padding padding);

/// Reads "1280x720"; nothing for another text or an impossible size.
std::optional<glm::ivec2> ParseSize(std::string_view text);

}  // namespace Engine::Screen

namespace Engine {

/// The safe-area library.
extern "C" {
int WexmoorTitleSafe_Setup();
void WexmoorTitleSafe_GetFullScreenSize(float* width, float* height);
void WexmoorTitleSafe_GetTitleSafePadding(float* left, float* right, float* top, float* bottom);
}

}  // namespace Engine
