#include "shell/loading.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

ENGINE_TYPE(Loading, Engine::Component);

void Loading::ShowLoadingScreen() {
    Object().SetActive(true);
    OnLoadingScreenShow();
}

void Loading::HideLoadingScreen() {
    Object().SetActive(false);
    OnLoadingScreenHide();
}
