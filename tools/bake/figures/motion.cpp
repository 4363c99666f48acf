/*
 * Builds a motion from its source as one track of phase keys per pose field, and samples those
 * tracks into a Pose. kFields ties a field's name to the setter that writes it and to its twin in
 * a mirror. ReadNumbers checks names against it, so that later lookups succeed. The constructor
 * applies the settings in a fixed order, each working on the tracks that the earlier ones left.
 */
#include "bake/figures/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/content/reading/node.h"

namespace Bake::Figures {
namespace {

using Numbers = Motion::Numbers;

glm::vec3 First(const Numbers& n) {
    return {n[0], n[1], n[2]};
}

template <auto Member>
void SetVector(Pose& pose, const Numbers& n) {
    pose.*Member = First(n);
}
template <auto Member>
void SetNumber(Pose& pose, const Numbers& n) {
    pose.*Member = n[0];
}
template <auto Member>
void SetPair(Pose& pose, const Numbers& n) {
    std::copy_n(n.begin(), 2, pose.*Member);
}
template <auto Member, int Side>
void SetSide(Pose& pose, const Numbers& n) {
    (pose.*Member)[Side] = First(n);
}
// The one setter that uses all six numbers: the place, then the turn.
template <int Side>
void SetSkate(Pose& pose, const Numbers& n) {
    pose.Skate[Side] = First(n);
    pose.SkateTurn[Side] = {n[3], n[4], n[5]};
}

// Without a Twin the Signs are all 0, so such a field must not go through MirrorImage, which would
// wipe its numbers.
struct Field {
    void (*Set)(Pose&, const Numbers&);
    /// The field that takes its place in a mirror, and the signs; none for the stick work.
    std::string_view Twin = {};
    Numbers Signs = {};
};

// A mirror across x negates a place's x, and a turn's yaw and roll but not its pitch. The last
// three signs serve the turns of the skates.
constexpr Numbers kPlace{-1, 1, 1, 1, -1, -1};
constexpr Numbers kTurn{1, -1, -1};

const std::map<std::string, Field> kFields = {
    {"hips", {SetVector<&Pose::Hips>, "hips", kPlace}},
    {"pelvis", {SetVector<&Pose::Pelvis>, "pelvis", kTurn}},
    {"chest", {SetVector<&Pose::Chest>, "chest", kTurn}},
    {"look", {SetVector<&Pose::Look>, "look", kTurn}},
    {"leftSkate", {SetSkate<0>, "rightSkate", kPlace}},
    {"rightSkate", {SetSkate<1>, "leftSkate", kPlace}},
    {"leftKnee", {SetSide<&Pose::Knee, 0>, "rightKnee", kPlace}},
    {"rightKnee", {SetSide<&Pose::Knee, 1>, "leftKnee", kPlace}},
    {"heading", {SetNumber<&Pose::Heading>, "heading", {-1}}},
    {"pads", {SetPair<&Pose::Pad>}},
    {"hold", {SetPair<&Pose::Hold>}},
    {"leftHand", {SetSide<&Pose::Hand, 0>}},
    {"rightHand", {SetSide<&Pose::Hand, 1>}},
    {"grip", {SetVector<&Pose::Grip>}},
    {"aim", {SetNumber<&Pose::Aim>}},
    {"lift", {SetNumber<&Pose::Lift>}},
    {"face", {SetNumber<&Pose::Face>}},
    {"slide", {SetNumber<&Pose::Slide>}},
    {"mitt", {SetVector<&Pose::Mitt>}},
    {"puckSide", {SetNumber<&Pose::PuckSide>}},
    {"puckFree", {SetNumber<&Pose::PuckFree>}},
    {"puckAt", {SetVector<&Pose::PuckAt>}},
    {"swivel", {SetNumber<&Pose::Swivel>}},
};

// A single number fills the first place and a short list the first few; the rest stay 0.
Numbers ReadNumbers(const Engine::Node& node) {
    Numbers numbers{};
    if (!kFields.contains(node.Key())) node.Fail("a pose has no field " + node.Key());
    if (node.IsScalar()) return {node.Float()};
    if (node.Items().size() > numbers.size()) node.Fail("too many numbers");
    std::ranges::transform(node.Items(), numbers.begin(), &Engine::Node::Float);
    return numbers;
}

const Motion& Find(const std::map<std::string, Motion>& known, const Engine::Node& name) {
    const auto found = known.find(name.Text());
    if (found == known.end()) name.Fail("no earlier motion is called " + name.Text());
    return found->second;
}

/// A slope that never carries the curve past its keys, so that a planted skate stays planted.
float Slope(float before, float after) {
    // The harmonic mean leans towards the gentler side: 1 and 3 give 1.5. Opposite signs or a flat
    // side give 0, which also avoids dividing by 0.
    return before * after <= 0.0f ? 0.0f : 2.0f * before * after / (before + after);
}

}  // namespace

// Needs at least one key; a loop's keys run from 0 up to, but not including, 1.
Numbers Motion::Track::At(float phase) const {
    std::vector<std::pair<float, Numbers>> keys;
    // Copies of a loop's keys on both sides give the curve its true neighbours across the join, so
    // that it leaves phase 1 as it enters phase 0.
    for (int cycle = IsLoop ? -2 : 0; cycle <= (IsLoop ? 2 : 0); ++cycle) {
        for (const auto& [time, value] : Keys)
            keys.emplace_back(time + static_cast<float>(cycle), value);
    }
    // Beyond its keys a track holds the end value, so a single key that doesn't loop is a
    // constant. Past both checks, `next` has a key before it and is itself a key.
    if (phase <= keys.front().first) return keys.front().second;
    if (phase >= keys.back().first) return keys.back().second;

    const auto next = static_cast<std::size_t>(
        std::ranges::upper_bound(keys, phase, {}, &std::pair<float, Numbers>::first) -
        keys.begin());
    const float span = keys[next].first - keys[next - 1].first;
    const float t = (phase - keys[next - 1].first) / span;
    Numbers result{};
    for (std::size_t i = 0; i < result.size(); ++i) {
        // The rate of the stretch that ends at a key. Off either end it is 0, which makes Slope 0
        // too, so a one-off motion eases out of its first key and into its last.
        const auto rate = [&](std::size_t end) {
            if (end == 0 || end == keys.size()) return 0.0f;
            return (keys[end].second[i] - keys[end - 1].second[i]) /
                   (keys[end].first - keys[end - 1].first);
        };
        const float leaving = Slope(rate(next - 1), rate(next)) * span;
        const float arriving = Slope(rate(next), rate(next + 1)) * span;
        // A cubic Hermite curve. The slopes are per unit of phase, hence the factor of span above
        // to suit t. When both are 0 this is a plain ease, halfway at t = 0.5.
        result[i] = glm::mix(keys[next - 1].second[i], keys[next].second[i], t * t * (3 - 2 * t)) +
                    t * (1 - t) * (leaving * (1 - t) - arriving * t);
    }
    return result;
}

Motion::Motion(const Engine::Node& source, const std::map<std::string, Motion>& known) {
    if (const auto* bases = source.Find("from")) {
        // A later base replaces the fields of an earlier one, but length and looping come from the
        // first.
        for (const auto& name : bases->Items()) {
            const Motion& base = Find(known, name);
            for (const auto& [field, track] : base._tracks) _tracks[field] = track;
        }
        _length = Find(known, (*bases)[0])._length;
        _isLoop = Find(known, (*bases)[0])._isLoop;
    }
    if (const auto* seconds = source.Find("once"))
        std::tie(_length, _isLoop) = std::pair(seconds->Float(), false);
    if (const auto* seconds = source.Find("loop"))
        std::tie(_length, _isLoop) = std::pair(seconds->Float(), true);

    // Any other name is taken for a pose field and held constant, unless a setting further down
    // changes it.
    constexpr std::string_view kSettings[] = {"from", "once",      "loop", "keys",
                                              "add",  "alternate", "flip", "swivels"};
    for (const auto& entry : source.Entries()) {
        if (std::ranges::count(kSettings, entry.Key()) > 0) continue;
        _tracks[entry.Key()] = {{{0.0f, ReadNumbers(entry)}}};
    }
    // Comes after `once` and `loop`, which decide how a key's time is read, and after the
    // constants, which can supply a keyed field's start.
    if (const auto* keys = source.Find("keys")) ReadKeys(*keys, known);
    // Needs a rightSkate track by now, from a base, a constant or the keys.
    if (source.Find("alternate")) _tracks["leftSkate"] = MirrorImage("rightSkate");
    if (source.Find("flip")) {
        // Collected apart, because left and right swap and each mirror image must be made from the
        // unflipped track.
        Tracks flipped;
        for (const auto& [field, track] : _tracks) {
            const std::string twin(kFields.at(field).Twin);
            if (twin.empty()) flipped[field] = track;
            if (!twin.empty()) flipped[twin] = MirrorImage(field);
        }
        _tracks = std::move(flipped);
    }
    // Comes last, so the offsets apply to the finished sides and are not mirrored.
    if (const auto* offsets = source.Find("add")) Add(*offsets);
}

void Motion::ReadKeys(const Engine::Node& keys, const std::map<std::string, Motion>& known) {
    Tracks keyed;
    for (const auto& key : keys.Entries()) {
        // A one-off motion's keys are in seconds, a loop's in phase: 0.5 in a motion of 2 seconds
        // is phase 0.25. A loop refuses 1, which is its phase 0 again.
        const float phase = key.KeyNode().Float() / (_isLoop ? 1.0f : _length);
        if (phase < 0.0f || phase > 1.0f || (_isLoop && phase == 1.0f))
            key.Fail("the key lies outside the motion");
        for (const auto& entry : key.Entries()) {
            if (entry.Key() != "pose") {
                keyed[entry.Key()].Keys[phase] = ReadNumbers(entry);
                continue;
            }
            // Takes the start of the named motion as a key for each of its fields. An entry read
            // later overwrites the same field at this phase.
            for (const auto& [field, track] : Find(known, entry)._tracks) {
                keyed[field].Keys[phase] = track.At(0.0f);
            }
        }
    }
    for (auto& [field, track] : keyed) {
        track.IsLoop = _isLoop;
        // A field that had a value starts from it, unless a key at 0 says otherwise. A chest at 10
        // with one key of 30 at phase 0.5 goes from 10 to 30 and stays there.
        if (!_isLoop && _tracks.contains(field)) track.Keys.emplace(0.0f, _tracks[field].At(0.0f));
        _tracks[field] = std::move(track);
    }
}

void Motion::Add(const Engine::Node& offsets) {
    for (const auto& entry : offsets.Entries()) {
        const Numbers offset = ReadNumbers(entry);
        auto& keys = _tracks[entry.Key()].Keys;
        // A field without a track starts from zeros here, not from the default in Pose.
        if (keys.empty()) keys[0.0f] = {};
        for (auto& [phase, value] : keys)
            std::ranges::transform(value, offset, value.begin(), std::plus());
    }
}

Motion::Track Motion::MirrorImage(const std::string& field) const {
    const Track& original = _tracks.at(field);
    Track image{{}, original.IsLoop};
    for (const auto& [phase, value] : original.Keys) {
        // In a loop a key at 0.75 moves to 0.25; a one-off motion keeps its timing.
        Numbers& mirrored = image.Keys[original.IsLoop ? std::fmod(phase + 0.5f, 1.0f) : phase];
        std::ranges::transform(value, kFields.at(field).Signs, mirrored.begin(), std::multiplies());
    }
    return image;
}

Pose Motion::At(float phase) const {
    Pose pose;
    // A field without a track keeps its default from Pose.
    for (const auto& [field, track] : _tracks) kFields.at(field).Set(pose, track.At(phase));
    return pose;
}

}  // namespace Bake::Figures
