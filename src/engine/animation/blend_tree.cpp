/*
 * Turns a blend tree and the current parameter values into a list of weighted clips. Mixer walks
 * down the tree, splits each weight among the points of a line or a plane, and multiplies speeds
 * on the way. Mix then scales the weights to a sum of 1 and returns the average length of the
 * clips that have one.
 */
#include "engine/animation/blend_tree.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kLeastWeight = 1e-3f;

class Mixer {
public:
    Mixer(std::span<const float> values, std::vector<ClipSample>& samples)
        : _values(values), _samples(samples) {}

    void Add(const BlendTree& tree, float weight, float speed) {
        // Drops negligible branches, and NaN weights too; the division in Mix makes up for the
        // lost share.
        if (!(weight > kLeastWeight)) return;
        speed *= tree.speed;
        if (tree.clip) {
            AddClip(*tree.clip, weight, speed);
        } else if (tree.parameterY >= 0) {
            AddPlane(tree, weight, speed);
        } else if (!tree.points.empty()) {
            AddLine(tree, weight, speed);
        }
    }

    float Length() const { return _movingWeight > 0 ? _weightedLength / _movingWeight : 0; }
    float TotalWeight() const { return _totalWeight; }

private:
    float ValueOf(int parameter) const {
        return std::isfinite(_values[parameter]) ? _values[parameter] : 0;
    }

    void AddClip(const AnimationClip& clip, float weight, float speed) {
        _samples.push_back({&clip, weight});
        _totalWeight += weight;
        // A clip without length still counts in the pose, but not in the average length. For the
        // others speed shortens it: 1.2 seconds at speed 2 count as 0.6.
        if (clip.length <= 0) return;
        _weightedLength += weight * clip.length / speed;
        _movingWeight += weight;
    }

    void AddLine(const BlendTree& tree, float weight, float speed) {
        const float x = ValueOf(tree.parameterX);
        // Needs points sorted by x. With points at 0, 2 and 6 and x at 3, low is 2, high is 6 and
        // t is 0.25, so they get 0.75 and 0.25 of the weight. Beyond either end, both are the end
        // point.
        const auto above = std::ranges::find_if(
            tree.points, [x](const BlendTree& point) { return point.at.x > x; });
        const BlendTree& low = above == tree.points.begin() ? *above : *(above - 1);
        const BlendTree& high = above == tree.points.end() ? low : *above;
        const float t = InverseLerp(low.at.x, high.at.x, x);
        Add(low, weight * (1 - t), speed);
        Add(high, weight * t, speed);
    }

    /// A point's say fades to nothing on the way to each of the others.
    static float Influence(const BlendTree& point, const BlendTree& tree, Vector2 at) {
        float influence = 1;
        for (const BlendTree& other : tree.points) {
            const Vector2 way = other.at - point.at;
            // Skips the point itself and others at the same place, which would divide by zero.
            if (way == Vector2(0)) continue;
            // From a point at (0, 0) towards another at (2, 0), the position (0.5, 0) leaves 1 - 1
            // / 4 = 0.75.
            influence = std::min(influence, 1 - Dot(at - point.at, way) / SqrLength(way));
        }
        return std::max(influence, 0.0f);
    }

    void AddPlane(const BlendTree& tree, float weight, float speed) {
        const Vector2 at(ValueOf(tree.parameterX), ValueOf(tree.parameterY));
        // The point nearest to the position keeps an influence of at least one half, so the total
        // is not zero.
        float total = 0;
        for (const BlendTree& point : tree.points) total += Influence(point, tree, at);
        for (const BlendTree& point : tree.points)
            Add(point, weight * Influence(point, tree, at) / total, speed);
    }

    std::span<const float> _values;
    std::vector<ClipSample>& _samples;
    float _totalWeight = 0, _movingWeight = 0, _weightedLength = 0;
};

}  // namespace

float BlendTree::Mix(std::span<const float> values, std::vector<ClipSample>& samples) const {
    samples.clear();
    Mixer mixer(values, samples);
    mixer.Add(*this, 1, 1);
    // An empty tree yields no samples, so nothing is divided by a total of zero.
    for (ClipSample& sample : samples) sample.weight /= mixer.TotalWeight();
    return mixer.Length();
}

// Counts clips at every depth, whatever their weight, and one used at two points twice.
std::size_t BlendTree::ClipCount() const {
    std::size_t count = clip ? 1 : 0;
    for (const BlendTree& point : points) count += point.ClipCount();
    return count;
}

}  // namespace Engine
