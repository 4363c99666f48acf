/*
 * Samples motions into keyframe clips for a skeleton. BakeClips reads the motions in order, Sample
 * solves a pose at each step, and AddBone turns the solved frames into channels relative to the
 * parent bone. AddChannel then shrinks those that never change.
 */
#include "bake/figures/clips.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bake/figures/motion.h"
#include "engine/content/reading/node.h"

namespace Bake::Figures {
namespace {

using Target = Engine::ModelChannel::Target;

constexpr float kLoopKeysPerSecond = 30.0f;
constexpr float kActionKeysPerSecond = 60.0f;

void AddChannel(Engine::ModelClip& clip, Engine::ModelChannel channel) {
    const glm::vec4 first = channel.Values.front();
    // Every key is compared with the first, not with its neighbour, so a slow drift still counts
    // as movement. A still channel keeps two keys, the second at the old end time, so that its
    // length survives.
    if (std::ranges::all_of(channel.Values,
                            [&](glm::vec4 v) { return glm::distance(v, first) < 1e-5f; })) {
        channel.Times = {0.0f, channel.Times.back()};
        channel.Values = {first, first};
    }
    clip.Channels.push_back(std::move(channel));
}

void AddBone(Engine::ModelClip& clip, Bone bone, const std::vector<float>& times,
             const std::vector<BoneFrames>& poses) {
    Engine::ModelChannel rotation{bone, Target::Rotation, false, times, {}};
    Engine::ModelChannel position{bone, Target::Position, false, times, {}};
    for (const BoneFrames& frames : poses) {
        // Solved frames share one space, while channels hold a bone relative to its parent.
        const Frame local = frames[ParentOf(bone)].Inverse() * frames[bone];
        const glm::quat turn = glm::normalize(local.Rotation);
        const glm::vec4 value(turn.x, turn.y, turn.z, turn.w);
        const glm::vec4 before =
            rotation.Values.empty() ? glm::vec4(0, 0, 0, 1) : rotation.Values.back();
        // A quaternion and its negative are the same rotation. Taking the sign nearer to the
        // previous key keeps interpolation from going the long way round.
        rotation.Values.push_back(glm::dot(value, before) < 0.0f ? -value : value);
        position.Values.emplace_back(local.Position, 0.0f);
    }
    if (bone != Puck) AddChannel(clip, std::move(rotation));
    // Other bones get no position keys, only rotation. The comparison depends on the order of the
    // Bone enum.
    if (bone == Pelvis || bone >= Stick) AddChannel(clip, std::move(position));
}

Engine::ModelClip Sample(std::string name, const Motion& motion, float swivel, Role role) {
    const float rate = motion.IsLoop() ? kLoopKeysPerSecond : kActionKeysPerSecond;
    // At least one step, so that the phase never divides by zero. An action of 0.5 seconds gets 30
    // steps and 31 keys, as both ends are included.
    const int steps = std::max(1, static_cast<int>(std::lround(motion.Length() * rate)));
    std::vector<float> times;
    std::vector<BoneFrames> poses;
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / static_cast<float>(steps);
        Pose pose = motion.At(phase);
        // An action that is played to one side comes part of the way back before it ends.
        const float turned = 1.0f - glm::smoothstep(0.55f, 1.0f, phase);
        // Loops keep the whole swivel so that their end still meets their start. An action holds
        // it up to phase 0.55 and then eases to half: 40 ends at 20.
        pose.Swivel += swivel * (motion.IsLoop() ? 1.0f : glm::mix(0.5f, 1.0f, turned));
        times.push_back(phase * motion.Length());
        poses.push_back(SolvePose(pose, role));
    }
    Engine::ModelClip clip{std::move(name), {}};
    const Bone unused = role == Role::Skater ? GoalieStick : Stick;
    for (int bone = Pelvis; bone < BoneCount; ++bone) {
        if (bone != unused) AddBone(clip, static_cast<Bone>(bone), times, poses);
    }
    return clip;
}

}  // namespace

Engine::ModelFile BakeClips(const Engine::Node& source, Role role) {
    Engine::ModelFile model = SkeletonModel();
    std::map<std::string, Motion> known;
    for (const auto& entry : source.Entries()) {
        const std::string& name = entry.Key();
        // A motion is built before it is entered, so it can refer only to those listed above it.
        const Motion& motion = known.emplace(name, Motion(entry, known)).first->second;
        // Motions whose names don't start with a capital stay available to later ones but give no
        // clip.
        if (!std::isupper(static_cast<unsigned char>(name.front()))) continue;
        model.Clips.push_back(Sample(name, motion, 0.0f, role));
        if (const auto* swivels = entry.Find("swivels")) {
            for (const auto& swivel : swivels->Items()) {
                // The sign moves into the name: -30 on a motion called Shot gives ShotLeft30.
                const std::string side = swivel.Int() < 0 ? "Left" : "Right";
                model.Clips.push_back(Sample(name + side + std::to_string(std::abs(swivel.Int())),
                                             motion, swivel.Float(), role));
            }
        }
    }
    return model;
}

}  // namespace Bake::Figures
