#pragma once

#include "presentation/atmosphere/renderer_list.h"

namespace HockeyBase {

/// The animated advertising boards. Their sheet is two banks of cells, shown row after row, each
/// with the next effect of a fixed cycle. The last effect rolls through two rows of flags.
class TextureFrameAnimation : public Engine::Component {
public:
    enum class ScrollMode { None, Horizontal, Vertical, Flash };

    int TextureGridHeight = 8;
    float TimePerFrame = 5.0f;  ///< seconds for each row
    float FlashRate = 0.2f;     ///< seconds between changes of bank
    bool VerticalIsUsa = true;  ///< the flags of the first bank, or of the second
    bool ShowVertical = true;
    Engine::Vector2 ScrollSpeed{0.1f, 0.5f};  ///< sheet widths and cell heights a second
    RendererList Renderers;

    void SetPrimaryColour(Engine::Color colour) { _propertyBlock.SetColor("_ColorSwapG", colour); }

private:
    void Update() override;
    void NextFrame();
    void StartSequence();
    void EndPreviousSequence();
    void StartNewSequence();
    void Action();
    void SetTextureOffset(Engine::Vector2 textureOffset);

    Engine::PropertyBlock _propertyBlock;
    Engine::Vector2 _textureOffset;
    float _nextFrameTime = 0.0f;
    float _flashTime = 0.0f;
    float _xTextureOffset = 0.0f;
    float _yTextureOffset = 0.0f;
    float _vScroll = 0.0f;
    int _cellOffset = -1;
    std::size_t _sequenceCurrent = 0;
    ScrollMode _currentAction = ScrollMode::None;
};

}  // namespace HockeyBase
