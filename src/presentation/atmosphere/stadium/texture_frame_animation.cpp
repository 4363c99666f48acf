/*
 * Every TimePerFrame seconds NextFrame moves on to the next row of the sheet and the next effect;
 * in each Update, Action then animates the offset as that effect demands. Both finish in
 * SetTextureOffset, which stores the offset as well as applying it, because Action continues from
 * the stored x.
 */
#include "presentation/atmosphere/stadium/texture_frame_animation.h"

#include <array>

#include "engine/core/time.h"
#include "engine/core/type_table.h"

namespace HockeyBase {
namespace {

using enum TextureFrameAnimation::ScrollMode;

// Seven effects fill eight rows, because Vertical uses two: the first six take rows 0 to 5, and
// Vertical takes 6 and 7. A change here has to stay in step with TextureGridHeight.
constexpr std::array kSequence = {Horizontal, Flash, Horizontal, Flash,
                                  Horizontal, Flash, Vertical};
constexpr float kFirstXBank = 0.0f;
constexpr float kSecondXBank = 0.5f;
// The height of one row in a sheet of eight.
constexpr float kVScrollWrapDivider = 0.125f;

}  // namespace

ENGINE_TYPE(TextureFrameAnimation, Engine::Component)
    .Field("TextureGridHeight", &TextureFrameAnimation::TextureGridHeight)
    .Field("TimePerFrame", &TextureFrameAnimation::TimePerFrame)
    .Field("FlashRate", &TextureFrameAnimation::FlashRate)
    .Field("VerticalIsUsa", &TextureFrameAnimation::VerticalIsUsa)
    .Field("ShowVertical", &TextureFrameAnimation::ShowVertical)
    .Field("ScrollSpeed", &TextureFrameAnimation::ScrollSpeed)
    .Field("Renderers", &TextureFrameAnimation::Renderers);

void TextureFrameAnimation::Update() {
    // The timer begins at zero, so the first update already shows a row. Adding to it, instead of
    // resetting it, keeps the overshoot; TimePerFrame must be above zero for the loop to end.
    for (_nextFrameTime -= Engine::Time::Delta(); _nextFrameTime <= 0;
         _nextFrameTime += TimePerFrame) {
        NextFrame();
    }
    Action();
}

void TextureFrameAnimation::NextFrame() {
    StartSequence();
    _cellOffset = (_cellOffset + 1) % TextureGridHeight;
    _yTextureOffset = static_cast<float>(_cellOffset) / static_cast<float>(TextureGridHeight);
    SetTextureOffset({_xTextureOffset, 1 - _yTextureOffset});
}

void TextureFrameAnimation::StartSequence() {
    EndPreviousSequence();
    _currentAction = kSequence[_sequenceCurrent];
    _sequenceCurrent = (_sequenceCurrent + 1) % kSequence.size();
    StartNewSequence();
    _flashTime = FlashRate;
}

void TextureFrameAnimation::EndPreviousSequence() {
    if (_currentAction == Flash) _xTextureOffset = kFirstXBank;
    if (_currentAction == Vertical) {
        // Steps over the second row of flags: 6 becomes 7, and NextFrame then wraps it to 0.
        ++_cellOffset;
        _vScroll = 0.0f;
    }
}

void TextureFrameAnimation::StartNewSequence() {
    if (_currentAction != Vertical) return;
    if (ShowVertical) {
        _xTextureOffset = VerticalIsUsa ? kFirstXBank : kSecondXBank;
    } else {
        // Hidden flags cost both rows at once: 5 becomes 6 here and 7 when the nested call ends
        // Vertical, and NextFrame wraps it to 0. The nesting stops there, as the cycle goes on
        // with Horizontal.
        ++_cellOffset;
        StartSequence();
    }
}

void TextureFrameAnimation::Action() {
    const float step = Engine::Time::Delta();
    float x = _textureOffset.x;
    if (_currentAction == Flash) {
        // Each change adds half a sheet, and the Fraction below brings 1.0 back to 0, so the two
        // banks alternate.
        for (_flashTime -= step; _flashTime <= 0; _flashTime += FlashRate) x += kSecondXBank;
    } else if (_currentAction == Vertical) {
        _vScroll = Engine::Fraction(_vScroll + ScrollSpeed.y * step);
    } else if (_currentAction == Horizontal) {
        x += ScrollSpeed.x * step;
    }
    // Rows count down from the top of the sheet: row 2 of 8 gives a y of 0.75.
    SetTextureOffset({Engine::Fraction(x), 1 - (_yTextureOffset + _vScroll * kVScrollWrapDivider)});
}

void TextureFrameAnimation::SetTextureOffset(Engine::Vector2 textureOffset) {
    _textureOffset = textureOffset;
    ApplyTextureOffset(Renderers, _propertyBlock, textureOffset);
}

}  // namespace HockeyBase
