/*
 * Keeps one screen size and one safe padding per application. The setters overwrite them, and both
 * the C++ getters and the C functions read them on each call, so a change shows at the next query.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/content/formats/image.h"
#include "engine/core/per_application.h"
#include "engine/text/strings.h"

namespace Engine::Screen {
namespace {

constexpr int kSmallestSide = 16;

struct State {
    glm::ivec2 size{1920, 1080};
    Padding padding;
};

State& Current() {
    return PerApplication<State>();
}

}  // namespace

int Width() {
    return Current().size.x;
}
int Height() {
    return Current().size.y;
}
Vector2 Size() {
    return Current().size;
}

void SetSize(int width, int height) {
    // Neither side can drop below 1: 0 by 720 is kept as 1 by 720.
    Current().size = {std::max(width, 1), std::max(height, 1)};
}

Padding SafePadding() {
    return Current().padding;
}
void SetSafePadding(Padding padding) {
    Current().padding = padding;
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that does not parse counts as 0, which the range check below refuses, as with
    // "1280xabc".
    const long long width = ParseInteger(sides[0]).value_or(0);
    const long long height = ParseInteger(sides[1]).value_or(0);
    // Checked while still 64 bits wide, so a huge number is refused before it is narrowed to int.
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > Image::kMaxSide) {
        return std::nullopt;
    }
    return glm::ivec2(width, height);
}

}  // namespace Engine::Screen

namespace Engine {

extern "C" {

int WexmoorTitleSafe_Setup() {
    return 0;
}

void WexmoorTitleSafe_GetFullScreenSize(float* width, float* height) {
    *width = Engine::Screen::Size().x;
    *height = Engine::Screen::Size().y;
}

// All four pointers must be valid, since each is written to.
void WexmoorTitleSafe_GetTitleSafePadding(float* left, float* right, float* top, float* bottom) {
    const Engine::Screen::Padding padding = Engine::Screen::SafePadding();
    *left = padding.left;
    *right = padding.right;
    *top = padding.top;
    *bottom = padding.bottom;
}

}  // extern "C"

}  // namespace Engine
