/*
 * A countdown in Update decides when UpdateFrame puts the next cell of the sheet on the screens.
 * The playback mode selects the range of cells and the time each one stays; adverts repeat
 * endlessly, while the intro plays once and hands back to them through SequenceEnd.
 */
#include "presentation/atmosphere/stadium/video_screen_frame_animation.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(VideoScreenFrameAnimation, Engine::Component)
    .Field("FramesWide", &VideoScreenFrameAnimation::FramesWide)
    .Field("FramesHigh", &VideoScreenFrameAnimation::FramesHigh)
    .Field("PlayIntro", &VideoScreenFrameAnimation::PlayIntro)
    .Field("AnimationStartFrame", &VideoScreenFrameAnimation::AnimationStartFrame)
    .Field("AnimationFrames", &VideoScreenFrameAnimation::AnimationFrames)
    .Field("AnimationFPS", &VideoScreenFrameAnimation::AnimationFPS)
    .Field("AdvertStartFrame", &VideoScreenFrameAnimation::AdvertStartFrame)
    .Field("AdvertNumber", &VideoScreenFrameAnimation::AdvertNumber)
    .Field("AdvertDelay", &VideoScreenFrameAnimation::AdvertDelay)
    .Field("Renderers", &VideoScreenFrameAnimation::Renderers)
    .Method("startIntro", &VideoScreenFrameAnimation::startIntro)
    .Method("EndIntro", &VideoScreenFrameAnimation::EndIntro)
    .Method("SequenceEnd", &VideoScreenFrameAnimation::SequenceEnd)
    .Method("SetFrameTime", &VideoScreenFrameAnimation::SetFrameTime);

void VideoScreenFrameAnimation::Update() {
    // The flag is cleared as it is read, so setting it once starts the clip once.
    if (std::exchange(PlayIntro, false)) startIntro();
    _currentFrameTime -= Engine::Time::Delta();
    if (_currentFrameTime <= 0) UpdateFrame();
}

void VideoScreenFrameAnimation::Restart(PlayBackMode mode) {
    _playbackMode = mode;
    _currentFrame = 0;
    // With no time left, the next countdown expires at once and the new mode need not wait out the
    // old frame.
    _currentFrameTime = 0.0f;
}

void VideoScreenFrameAnimation::SequenceEnd() {
    if (_playbackMode == PlayBackMode::Intro) EndIntro();
}

void VideoScreenFrameAnimation::SetFrameTime() {
    _currentFrameTime =
        _playbackMode == PlayBackMode::Intro ? 1 / AnimationFPS : static_cast<float>(AdvertDelay);
}

void VideoScreenFrameAnimation::UpdateFrame() {
    const int frame = GetNextFrame();
    // Cells run from left to right, then down: frame 13 on a sheet of 8 by 8 is column 5, row 1,
    // which gives the offset 0.625, 0.875.
    const Engine::Vector2 cell = Engine::Vector2(frame % FramesWide, frame / FramesWide) /
                                 Engine::Vector2(FramesWide, FramesHigh);
    ApplyTextureOffset(Renderers, _propertyBlock, {cell.x, 1 - cell.y});
    // This must follow GetNextFrame, which may have switched the mode. After the clip's last frame
    // the mode is already Adverts, so that frame stays for AdvertDelay seconds.
    SetFrameTime();
}

int VideoScreenFrameAnimation::GetNextFrame() {
    const bool isIntro = _playbackMode == PlayBackMode::Intro;
    // The mode is read before SequenceEnd can change it, so the last frame still belongs to the
    // old range. With the defaults the clip runs from frame 4 to 63.
    const int frame = (isIntro ? AnimationStartFrame : AdvertStartFrame) + _currentFrame++;
    if (_currentFrame >= (isIntro ? AnimationFrames : AdvertNumber)) {
        _currentFrame = 0;
        SequenceEnd();
    }
    return frame;
}

}  // namespace HockeyBase
