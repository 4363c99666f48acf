#include "online/achievements.h"

#include "engine/core/log.h"

void CompleteAchievement(const std::string& name) {
    Engine::Log::Info("Achievement: {}", name);
}

void SignInToScoresService() {}
