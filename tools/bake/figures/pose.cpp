/*
 * Turns an authored pose into frames for a figure's bones, in the model's space. SolvePose builds
 * a Solver, whose constructor does the work: Twisted shares out the turns, then trunk, legs,
 * stick, arms and puck are placed in that order. A bone's position comes from its parent's frame,
 * so the parent has to be placed first. Legs and arms share Reach, which bends a limb of two
 * bones, and the arms also follow the _grip and _shaft that PlaceStick leaves behind.
 */
#include "bake/figures/pose.h"

#include <algorithm>
#include <cmath>

namespace Bake::Figures {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kForward{0, 0, 1};
constexpr int kLeft = 0;
constexpr int kRight = 1;

/// The measures of the sticks in the figure sources.
struct StickShape {
    Bone Joint;
    int TopHand;
    float GripLength;  ///< from the heel to the top hand
    float Lie;         ///< degrees between the shaft and the ice when the blade is flat
    float BladeLength;
};

constexpr StickShape kSkaterStick{Stick, kLeft, 1.32f, 45.0f, 0.29f};
constexpr StickShape kGoalieStick{GoalieStick, kRight, 0.74f, 50.0f, 0.38f};

const StickShape& StickOf(Role role) {
    return role == Role::Skater ? kSkaterStick : kGoalieStick;
}

float Sign(int side) {
    return side == kLeft ? -1.0f : 1.0f;
}

Bone OnSide(Bone left, int side) {
    return side == kLeft ? left : Opposite(left);
}

// A child's offset spans its parent bone, so this is the length of the bone above the child.
float LengthTo(Bone child) {
    return glm::length(RestOffset(child));
}

glm::quat TurnOf(glm::vec3 degrees) {
    return Turn(degrees.x, degrees.y, degrees.z);
}

// The axis must have unit length and v must not be parallel to it, or nothing is left to
// normalise.
glm::vec3 SquareTo(glm::vec3 v, glm::vec3 axis) {
    return glm::normalize(v - axis * glm::dot(v, axis));
}

// `up` is kept exactly; `forward` gives way where the two are not square.
glm::quat FromUpAndForward(glm::vec3 up, glm::vec3 forward) {
    const glm::vec3 z = SquareTo(forward, up);
    return glm::quat_cast(glm::mat3(glm::cross(up, z), up, z));
}

/// Shares `Swivel` and `Heading` out among the parts of the body.
Pose Twisted(Pose pose) {
    const float stance = pose.Heading + 0.4f * pose.Swivel;
    const float stickWork = pose.Swivel + 0.55f * pose.Heading;
    const float pelvis = 0.85f * pose.Heading + 0.55f * pose.Swivel;
    for (const int side : {kLeft, kRight}) {
        pose.Skate[side] = Turn(0, stance, 0) * pose.Skate[side];
        pose.SkateTurn[side].y += stance;
        pose.Hand[side] = Turn(0, stickWork, 0) * pose.Hand[side];
    }
    pose.Hips = Turn(0, stance, 0) * pose.Hips;
    pose.Pelvis.y += pelvis;
    // Chest counts from the pelvis, so the pelvis's share comes off. Heading 10 and Swivel 20 give
    // stickWork 25.5 and pelvis 19.5, so the chest gains 3.45 and ends up turned by 22.95, nine
    // tenths of the stick work.
    pose.Chest.y += 0.9f * stickWork - pelvis;
    pose.Look.y += 0.85f * pose.Swivel + 0.25f * pose.Heading;
    pose.Grip = Turn(0, stickWork, 0) * pose.Grip;
    pose.PuckAt = Turn(0, stickWork, 0) * pose.PuckAt;
    pose.Aim += stickWork;
    return pose;
}

class Solver {
public:
    // The stick comes before the arms, whose hands go on its shaft, and before the puck, which
    // lies by its blade. The stick that the role doesn't use follows its parent's rotation, so
    // that it has a frame too.
    Solver(const Pose& pose, Role role) : _pose(Twisted(pose)), _role(role), _stick(StickOf(role)) {
        PlaceTrunk();
        for (const int side : {kLeft, kRight}) PlaceLeg(side);
        PlaceStick();
        for (const int side : {kLeft, kRight}) PlaceArm(side);
        PlacePuck();
        const Bone unused = role == Role::Skater ? GoalieStick : Stick;
        Attach(unused, _frames[ParentOf(unused)].Rotation);
    }

    const BoneFrames& Frames() const { return _frames; }

private:
    glm::vec3 Joint(Bone bone) const { return _frames[ParentOf(bone)].Apply(RestOffset(bone)); }
    // The rotation is in the model's space, not relative to the parent.
    void Attach(Bone bone, glm::quat rotation) { _frames[bone] = {Joint(bone), rotation}; }

    void PlaceTrunk() {
        _frames[Pelvis] = {_pose.Hips, TurnOf(_pose.Pelvis)};
        // A chest yaw of 30 degrees reaches the three spine bones as 10.5, 21 and 30, on top of
        // the pelvis.
        Attach(Spine, TurnOf(_pose.Pelvis + _pose.Chest * 0.35f));
        Attach(Spine1, TurnOf(_pose.Pelvis + _pose.Chest * 0.7f));
        Attach(Spine2, TurnOf(_pose.Pelvis + _pose.Chest));
        Attach(Neck, glm::slerp(_frames[Spine2].Rotation, TurnOf(_pose.Look), 0.45f));
        Attach(Head, TurnOf(_pose.Look));
    }

    /// Bends the limb that ends in `end` so that it reaches the goal with its middle joint towards
    /// `pole`. A knee is on the front of its limb (`front` 1), an elbow on the back (-1).
    void Reach(Bone end, glm::vec3 goal, glm::vec3 pole, float front) {
        const Bone lower = ParentOf(end);
        const Bone upper = ParentOf(lower);
        const float a = LengthTo(lower);
        const float b = LengthTo(end);
        const glm::vec3 start = Joint(upper);
        const glm::vec3 way = glm::normalize(goal - start);
        // The limb stays just short of straight, and a goal beyond it is met in direction only. At
        // the lower bound the square root below needs bones whose lengths differ by no more than
        // 0.08.
        const float distance = std::clamp(glm::distance(goal, start), 0.08f, (a + b) * 0.9995f);
        // The law of cosines: two bones of 0.45 and a distance of 0.72 put the middle joint 0.36
        // along the way and 0.27 out to the side.
        const float along = (a * a - b * b + distance * distance) / (2.0f * distance);
        const glm::vec3 bend = SquareTo(pole, way);
        const glm::vec3 middle = start + way * along + bend * std::sqrt(a * a - along * along);
        // Both bones turn on this one axis, which keeps them in one plane. A `front` of -1
        // reverses it for an elbow.
        const glm::vec3 hinge = glm::cross(-way, bend * front);
        const auto pointing = [&](glm::vec3 from, glm::vec3 to) {
            // A bone hangs down its own -y, so its up points back to where it starts.
            const glm::vec3 up = glm::normalize(from - to);
            return FromUpAndForward(up, glm::cross(hinge, up));
        };
        Attach(upper, pointing(start, middle));
        // The end bone is left to the caller, which attaches it with a rotation of its own.
        Attach(lower, pointing(middle, start + way * distance));
    }

    /// A skate stands on its edge, leaning towards the hip, and rocks on its heel or toe.
    Frame SkateFrame(int side, glm::vec3 edge, glm::vec3 hip) const {
        constexpr float kLean = 0.75f;
        constexpr float kHalfBlade = 0.11f;
        const glm::vec3 turn = _pose.SkateTurn[side];
        const glm::quat level = Turn(turn.x, turn.y, 0);
        // In the level skate's space x is sideways. A hip 0.9 up and 0.3 to the side is 18.4
        // degrees off, and three quarters of that, 13.8, becomes the lean.
        const glm::vec3 toHip = glm::conjugate(level) * (hip - edge);
        const float lean = kLean * std::atan2(toHip.x, std::hypot(toHip.y, toHip.z));
        const glm::quat rotation = level * Turn(0, 0, glm::degrees(lean) + turn.z);
        // Pitch drops one end of the blade, so the middle rises to keep that end at the authored
        // height: by 0.055 at 30 degrees.
        edge.y += kHalfBlade * std::abs((rotation * kForward).y);
        return {edge - rotation * kSkateEdge, rotation};
    }

    void PlaceLeg(int side) {
        const Bone foot = OnSide(LeftFoot, side);
        const Bone calf = ParentOf(foot);
        const glm::vec3 hip = Joint(ParentOf(calf));
        // A little shorter than the limit in Reach, so an ankle within this length is met exactly.
        const float length = (LengthTo(calf) + LengthTo(foot)) * 0.995f;

        // A skate that is out of reach slides in over the ice instead of leaving it.
        glm::vec3 edge = _pose.Skate[side];
        Frame skate = SkateFrame(side, edge, hip);
        for (int step = 0; step < 400 && glm::distance(skate.Position, hip) > length; ++step) {
            // A step covers 0.4% of what is left in x and z and keeps the height; 400 steps would
            // close about 80% of the gap. The frame is solved again each time, as the lean changes
            // with the place.
            edge += (hip - edge) * glm::vec3(0.004f, 0.0f, 0.004f);
            skate = SkateFrame(side, edge, hip);
        }
        Reach(foot, skate.Position, skate.Rotation * glm::vec3(0, 0.3f, 1) + _pose.Knee[side],
              1.0f);
        // Twists the shin about its own length, which leaves the ankle in place. The foot,
        // attached next, keeps the skate's rotation.
        _frames[calf].Rotation *= Turn(0, _pose.Pad[side], 0);
        Attach(foot, skate.Rotation);
    }

    // Measured to the palm, hence the extra beyond the wrist. The left arm's lengths serve for
    // both sides.
    float ArmLength() const { return LengthTo(LeftForearm) + LengthTo(LeftHand) + 0.07f; }

    glm::vec3 Shoulder(int side) const {
        // Uses the chest's rotation in place of the collarbone's, so it can be called before
        // PlaceClavicle and does not move with the shrug.
        return Joint(OnSide(LeftClavicle, side)) +
               _frames[Spine2].Rotation * RestOffset(OnSide(LeftUpperArm, side));
    }

    glm::vec3 WithinReach(int side, glm::vec3 goal) const {
        const glm::vec3 offset = goal - Shoulder(side);
        return Shoulder(side) + offset * std::min(1.0f, ArmLength() / glm::length(offset));
    }

    void PlaceStick() {
        _grip = _pose.Hips + _pose.Grip;
        if (_pose.Hold[_stick.TopHand] > 0.0f) _grip = WithinReach(_stick.TopHand, _grip);
        // Takes out the shaft's slant in the stick's own space, so that the rotation below can
        // start from an upright shaft.
        const glm::quat fromShaft =
            glm::conjugate(FromUpAndForward(ShaftDirection(_role), kForward));
        float lift = _pose.Lift;
        // A steep or rolled stick would bury its toe, so the heel comes up by as much.
        for (int step = 0; step < 8; ++step) {
            // The slope that puts the heel at height `lift`: a grip at 0.66 on a length of 1.32
            // gives 30 degrees. With a grip higher than the stick is long, the shaft is vertical
            // and the heel hangs in the air.
            const float slope =
                std::asin(std::clamp((_grip.y - lift) / _stick.GripLength, -1.0f, 1.0f));
            const glm::quat bearing = Turn(0, _pose.Aim, 0);
            _shaft = bearing * glm::vec3(0, std::sin(slope), -std::cos(slope));
            const glm::quat rotation = FromUpAndForward(_shaft, bearing * glm::vec3(-1, 0, 0)) *
                                       Turn(0, -_pose.Face, 0) * fromShaft;
            _frames[_stick.Joint] = {_grip - _shaft * _stick.GripLength, rotation};
            // A toe at -0.02 raises the heel by 0.02. That changes the slope, and with it the
            // toe's height, hence the repeats.
            lift -= std::min(_frames[_stick.Joint].Apply({_stick.BladeLength, 0, 0}).y, 0.0f);
        }
    }

    glm::vec3 PlaceOnShaft(int side) const {
        if (side == _stick.TopHand) return _grip;
        constexpr float kGloveWidth = 0.13f;
        float slide = _pose.Slide;
        // The lower hand moves up in 2 mm steps until the arm reaches it, but stops about a
        // glove's width from the top hand.
        while (slide > kGloveWidth &&
               glm::distance(_grip - _shaft * slide, Shoulder(side)) > ArmLength()) {
            slide -= 0.002f;
        }
        return _grip - _shaft * slide;
    }

    /// The collarbone goes a little of the way towards whatever the hand reaches for.
    void PlaceClavicle(int side, glm::vec3 palm) {
        const glm::quat chest = _frames[Spine2].Rotation;
        const glm::vec3 way = glm::conjugate(chest) * (palm - Shoulder(side)) / ArmLength();
        // A full reach upwards raises the collarbone by 20 degrees; one downwards lowers it by
        // just 4.
        const float shrug = 20.0f * std::max(way.y, 0.0f) + 4.0f * std::min(way.y, 0.0f);
        Attach(OnSide(LeftClavicle, side),
               chest * Turn(0, -18.0f * way.z * Sign(side), -shrug * Sign(side)));
    }

    glm::quat HandTurn(int side, glm::quat forearm) const {
        // The catching hand takes its turn from Mitt alone, whatever the forearm and Hold say.
        if (_role == Role::Goalie && side == kLeft) {
            return Turn(_pose.Mitt.x, _pose.Mitt.y, 0) * Turn(0, 0, 180.0f - _pose.Mitt.z);
        }
        // The shaft crosses the palm at a slant, which spares the wrist half of its bend.
        const glm::vec3 arm = forearm * kUp;
        const glm::vec3 up =
            glm::normalize(glm::mix(arm, arm - _shaft * glm::dot(arm, _shaft), 0.6f));
        // Hold 0 leaves the hand in line with the forearm, 1 closes it round the shaft, and values
        // between blend the two.
        return glm::slerp(forearm, FromUpAndForward(up, -_shaft), _pose.Hold[side]);
    }

    void PlaceArm(int side) {
        const Bone hand = OnSide(LeftHand, side);
        const glm::vec3 palm = glm::mix(WithinReach(side, _pose.Hips + _pose.Hand[side]),
                                        PlaceOnShaft(side), _pose.Hold[side]);
        // Must come before Reach, which starts from the joint that the collarbone carries.
        PlaceClavicle(side, palm);
        // Elbows point outwards, down and back, as seen from the chest.
        const glm::vec3 pole =
            _frames[Spine2].Rotation * glm::vec3(0.85f * Sign(side), -0.5f, -0.45f);
        // The wrist's place depends on the forearm's direction, and that on the wrist's place.
        glm::vec3 wrist = palm;
        for (int step = 0; step < 6; ++step) {
            Reach(hand, wrist, pole, -1.0f);
            Attach(hand, HandTurn(side, _frames[ParentOf(hand)].Rotation));
            wrist = palm - _frames[hand].Rotation * kPalm;
        }
    }

    void PlacePuck() {
        constexpr float kClearance = 0.045f;
        glm::vec3 atBlade = _frames[_stick.Joint].Apply({_stick.BladeLength * 0.5f, 0, 0});
        atBlade += Turn(0, _pose.Aim, 0) * glm::vec3(-kClearance * _pose.PuckSide, 0, 0);
        // Keeps the puck on the ice however the blade tilts; a free one takes its height from
        // PuckAt.
        atBlade.y = 0.0f;
        _frames[Puck].Position = glm::mix(atBlade, _pose.PuckAt, _pose.PuckFree);
    }

    Pose _pose;
    Role _role;
    const StickShape& _stick;
    BoneFrames _frames;
    glm::vec3 _grip{0.0f};
    glm::vec3 _shaft{0.0f};  ///< from the heel towards the grip
};

}  // namespace

glm::vec3 ShaftDirection(Role role) {
    // A lie of 45 degrees gives about (-0.71, 0.71, 0), already of unit length.
    const float lie = glm::radians(StickOf(role).Lie);
    return {-std::cos(lie), std::sin(lie), 0.0f};
}

BoneFrames SolvePose(const Pose& pose, Role role) {
    // The frames are copied out before the temporary Solver is destroyed.
    return Solver(pose, role).Frames();
}

}  // namespace Bake::Figures
