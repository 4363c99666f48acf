#pragma once

#include "presentation/atmosphere/renderer_list.h"

namespace HockeyBase {

/// Video screens that show the frames of a sheet: a slow round of adverts, or on request a clip.
class VideoScreenFrameAnimation : public Engine::Component {
public:
    enum class PlayBackMode { None, Intro, Adverts };

    int FramesWide = 8;
    int FramesHigh = 8;
    bool PlayIntro = false;  ///< set it to start the clip
    int AnimationStartFrame = 4;
    int AnimationFrames = 60;
    float AnimationFPS = 10.0f;
    int AdvertStartFrame = 0;
    int AdvertNumber = 4;
    int AdvertDelay = 10;  ///< seconds for each advert
    RendererList Renderers;

    void startIntro() { Restart(PlayBackMode::Intro); }
    void EndIntro() { Restart(PlayBackMode::Adverts); }
    void SequenceEnd();
    void SetFrameTime();

private:
    void OnCreate() override { SetFrameTime(); }
    void Update() override;
    void Restart(PlayBackMode mode);
    void UpdateFrame();
    int GetNextFrame();

    int _currentFrame = 0;
    float _currentFrameTime = 0.0f;
    PlayBackMode _playbackMode = PlayBackMode::Adverts;
    Engine::PropertyBlock _propertyBlock;
};

}  // namespace HockeyBase
