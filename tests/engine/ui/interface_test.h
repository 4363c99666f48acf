/*
 * Gives interface tests a canvas built from a snippet of YAML, with ways to find widgets, measure
 * them and tap them; Show must come before the rest unless a test sets `screen` itself.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "support/application_test.h"

namespace Engine::UI {

/// A screen canvas of 1920 by 1080 pixels.
class InterfaceTest : public Testing::ApplicationTest {
protected:
    /// `children` is a YAML list.
    void Show(std::string_view children) {
        WriteContent("trial/screen.yaml", fmt::format("from: ui/canvas\nchildren:\n{}", children));
        screen = &Instantiate("trial/screen");
        RunFrames();
    }
    template <class T = RectTransform>
    T& Get(std::string_view name) {
        // Dereferences without a check, so the object and its component must exist.
        return *screen->FindDescendant(name)->GetComponent<T>();
    }
    /// Left, bottom, right and top.
    Vector4 PixelsOf(std::string_view name) {
        RectTransform& rect = Get(name);
        return glm::round(
            Vector4(rect.LocalToScreen(rect.Rect().Min), rect.LocalToScreen(rect.Rect().Max)));
    }
    void Tap(Vector2 point) {
        // Press and lift are both queued before a frame runs, so the tap completes at once.
        InputFeed::PressFinger(0, point);
        InputFeed::LiftFinger(0);
        RunFrames();
    }
    void Tap(const char* name) { Tap(Get(name).WorldCenter()); }

    Ref<SceneObject> screen;
};

}  // namespace Engine::UI
