/*
 * Draws an animated crowd as one SVG and renders it to a single picture. Each cell takes its looks
 * from the spectator's number alone, and its pose from number, mood and point in the loop; one
 * routine then turns the two into markup. Shapes are laid out in centimetres with y upwards, and
 * the last step flips and scales them into the grid. Later shapes cover earlier ones, so the order
 * of the appends runs from back to front.
 */
#include "bake/arenas/crowd_sheet.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "bake/dice.h"
#include "bake/picture/svg.h"

namespace Bake {
namespace {

constexpr int kSide = 2048;
constexpr int kFrames = 32;
constexpr int kMoods = 4;
constexpr int kSpectators = 16;
/// A spectator is drawn in centimetres, from between his feet.
constexpr glm::vec2 kCard(68, 168);

struct Looks {
    // Half the breadth of the shoulders: the body is drawn from minus this to plus this.
    float width;
    // From hips to shoulders only; the pose sets the height of the legs.
    float height;
    const char* hair;
    int headwear;  ///< 0 a woolly hat, 1 a cap, 2 long hair, otherwise short hair
    bool wearsJersey;
};

/// Hands are measured from the middle of the shoulders, the left one mirrored.
struct Pose {
    float hips;
    float sway;
    glm::vec2 hands[2];
    bool shouts = false;
    bool holdsScarf = false;
};

// Called afresh for each cell; the dice depend only on the number, so a spectator looks the same
// in every frame and mood. Number 7 gets a cap (7 % 6 = 1) and no jersey (7 % 3 = 1).
Looks LooksOf(int spectator) {
    static constexpr const char* kHair[] = {"#002400", "#004000", "#001408", "#40b000", "#000088"};
    Dice dice(spectator + 40);
    return {dice.Between(15.5f, 19.5f), dice.Between(42, 50), dice.Pick(kHair), spectator % 6,
            spectator % 3 != 1};
}

// Every swing is the sine of a whole multiple of the phase, so the loop closes without a jump. The
// highest point is a raised hand at beat = 1: hips 66, body up to 50, hand 40 and 5.6 for its
// circle make 161.6, inside the card's 168.
Pose PoseOf(int spectator, int mood, float phase) {
    constexpr float kSeated = 34;
    constexpr float kStanding = 62;
    const float slow = std::sin(phase);
    const float beat = std::sin(2 * phase);
    const glm::vec2 lap(9, -38);
    const glm::vec2 clap(8 + 6 * std::sin(3 * phase), -12);
    const glm::vec2 raised(21 + 3 * slow, 33 + 7 * beat);
    const int habit = spectator % 4;
    switch (mood) {
        case 0:
            if (habit == 0) return {kSeated, slow, {lap, {6, -12 + 9 * slow}}};
            return {kSeated, 1.6f * slow, {lap, habit == 1 ? glm::vec2(-8, -22) : lap}};
        case 1:
            if (habit == 0) return {kSeated + 3, 2 * slow, {lap, {23, 12 + 9 * slow}}};
            if (habit == 1) return {kSeated, 2.5f * slow, {lap, lap}};
            return {kSeated + beat, slow, {clap, clap}};
        case 2:
            if (habit == 0) return {kStanding + 2 * beat, slow, {lap, raised}, true};
            if (habit == 1) return {kSeated + 6 + beat, slow, {raised, raised}, true};
            return {kStanding + beat, 1.5f * slow, {clap, clap}};
        default:
            const glm::vec2 aloft(24, 38);
            if (habit == 0) return {kStanding, 3 * slow, {aloft, aloft}, true, true};
            return {kStanding + 4 * beat, 2 * slow, {raised, {24 - 3 * slow, 33 - 7 * beat}}, true};
    }
}

std::string Head(const Looks& looks, bool shouts) {
    std::string svg;
    if (looks.headwear == 2)
        svg += fmt::format(R"(<rect x="-13" y="-4" width="26" height="27" rx="9" fill="{}"/>)",
                           looks.hair);
    svg += R"(<ellipse cy="13" rx="10" ry="12" fill="#00f000"/>)"
           R"(<path d="M-7 14h4M3 14h4" stroke="#005000" stroke-width="2.4"/>)";
    if (shouts) svg += R"(<ellipse cy="6" rx="3.2" ry="2.8" fill="#003000"/>)";
    const char* crown = looks.headwear == 0   ? "#e00000"
                        : looks.headwear == 1 ? "#900000"
                                              : looks.hair;
    svg += fmt::format(R"(<path d="M-11 14q-1 14 11 14t11-14q-4 6-11 6t-11-6" fill="{}"/>)", crown);
    if (looks.headwear == 0) {
        svg += R"(<path d="M-11 19h22" stroke="#0000e0" stroke-width="4"/>)"
               R"(<circle cy="30" r="3.5" fill="#0000e0"/>)";
    }
    return svg;
}

std::string Spectator(const Looks& looks, const Pose& pose) {
    const float w = looks.width;
    const float h = looks.height;
    std::string svg = fmt::format(
        R"svg(<path d="M-8 7V{0}M8 7V{0}" stroke="#000028" stroke-width="15"/>)svg"
        R"svg(<g transform="translate({1} {2})">)svg"
        R"svg(<path d="M-{3} -{4}V-8q0 8 9 9H{5}q9-1 9-9V-{4}z" fill="url(#shirt)"/>)svg",
        pose.hips, pose.sway, pose.hips + h, w, h, w - 9);
    if (looks.wearsJersey) {
        svg += fmt::format(R"(<path d="M-{} {}h{}" stroke="#0000a0" stroke-width="5"/>)"
                           R"(<circle cy="-19" r="6" fill="#0000d0"/>)",
                           w, 9 - h, 2 * w);
    } else {
        svg += fmt::format(R"(<path d="M0 0V-{}" stroke="#000070" stroke-width="6"/>)", h);
    }
    svg += Head(looks, pose.shouts);
    for (const int side : {0, 1}) {
        const glm::vec2 hand = pose.hands[side];
        // A hand above the shoulders lifts the elbow, one below lets it hang: 33 gives 9.9, -12
        // gives -28. The step at 0 never shows, because no pose moves a hand across it; the
        // nearest swings are 3 to 21 and -21 to -3.
        const glm::vec2 elbow(w + 7, hand.y > 0 ? hand.y * 0.3f : -28.0f);
        svg += fmt::format(
            R"svg(<g transform="scale({} 1)"><path d="M{} -5L{} {}L{} {}" fill="none" )svg"
            R"svg(stroke="#b80000" stroke-width="9.5"/><circle cx="{}" cy="{}" r="4.6" )svg"
            R"svg(fill="#00e000"/></g>)svg",
            2 * side - 1, w - 2, elbow.x, elbow.y, hand.x, hand.y, hand.x, hand.y + 1);
    }
    // Lies over the hands at a fixed height, which fits the still hands of the one pose that sets
    // it: their circles are centred at 39, the scarf spans 38.5 to 49.5.
    if (pose.holdsScarf) {
        svg += R"(<path d="M-27 44h54" stroke="#f00000" stroke-width="11"/>)"
               R"(<path d="M-20 44h44" stroke="#0000f0" stroke-width="11" stroke-dasharray="8"/>)";
    }
    return svg + "</g>";
}

}  // namespace

Picture CrowdSheet() {
    constexpr glm::vec2 kCell(kSide / (kMoods * kSpectators), kSide / kFrames);
    std::string svg =
        R"(<linearGradient id="shirt" x2="0" y2="1"><stop stop-color="#700000"/>)"
        R"(<stop offset="1" stop-color="#f00000"/></linearGradient><g stroke-linejoin="round">)";
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int column = 0; column < kMoods * kSpectators; ++column) {
            const int spectator = column % kSpectators;
            const Pose pose =
                PoseOf(spectator, column / kSpectators, glm::two_pi<float>() * frame / kFrames);
            // The negative y scale turns upward y into SVG's downward one. Frame 0 stands on the
            // bottom edge at 2048, frame 1 at 1984. The two axes shrink differently, by 0.47 and
            // 0.38, so a cell has the right proportions only when shown at 68 to 168.
            svg +=
                fmt::format(R"svg(<g transform="translate({} {}) scale({} {})">{}</g>)svg",
                            (column + 0.5f) * kCell.x, kSide - frame * kCell.y, kCell.x / kCard.x,
                            -kCell.y / kCard.y, Spectator(LooksOf(spectator), pose));
        }
    }
    Picture sheet = RenderSvg(SvgDocument(kSide, kSide, svg + "</g>"));
    sheet.BleedColour(2);
    return sheet;
}

}  // namespace Bake
