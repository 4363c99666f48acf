/*
 * Checks the formation loader, first on small files built in memory and then on the data that
 * ships with the game. Chunk and Load make and read the small files, so lengths and contents can
 * be wrong in exactly one way at a time. The shipped data is tested for what play needs of it:
 * points on the ice, skaters apart from each other, and a taker on each faceoff spot. IsReachable
 * is the shared measure for those points.
 */
#include <gmock/gmock.h>

#include "match/teams/formation_loader.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using Engine::Vector2;
using FormationDataTest = Testing::ApplicationTest;

// The header is the two-letter id, the length with its low byte first and four zero bytes, so the
// name starts at byte 8. A length of 1040 gives the bytes 16 and 4. The length field and the real
// size are separate so that they can disagree; resize pads with zeros or cuts off.
std::string Chunk(std::string id, int lengthField, std::string name, size_t actualLength) {
    id += {static_cast<char>(lengthField & 255), static_cast<char>(lengthField >> 8), 0, 0, 0, 0};
    id += name;
    id.resize(actualLength);
    return id;
}

FormationData Load(const std::string& bytes) {
    return LoadBinaryFormationData(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

/// Clear of the boards and of both nets.
bool IsReachable(Vector2 point) {
    // The rink is symmetrical, so folding the point into one quarter lets one corner and one net
    // stand for all.
    const Vector2 folded = glm::abs(point);
    const Vector2 cornerCentre = Vector2(kHalfRinkWidth, kHalfRinkLength) - kRinkCornerRadius;
    // Along a straight side only the distance past the corner's centre counts, since the other
    // part is clamped to 0. A point 0.5 from the side boards gives the radius less 0.5, which is
    // refused.
    return Engine::Length(glm::max(folded - cornerCentre, 0.0f)) < kRinkCornerRadius - 1 &&
           Engine::Distance(folded, kGoalAvoidanceCircleOffset) > 1.2f;
}

TEST_F(FormationDataTest, ReadsNamesAndPointsAndSkipsWhatItDoesNotKnow) {
    std::string centred = Chunk("PO", 72, "SIXTEEN_LETTERS!", 72);
    // Points start at byte 24, after the header and a 16-letter name. The bytes are 1300 and 3050,
    // low byte first, in hundredths from the corner at (-13, -30.5), which gives (0, 0). The
    // explicit 6 is needed because the literal contains zeros.
    centred.replace(24, 6, "\x14\x05\0\0\xEA\x0B", 6);
    const FormationData data =
        Load("FDAT" + Chunk("PO", 72, "SIXTEEN_LETTERS!", 72) + Chunk("XX", 30, "", 30) +
             Chunk("FO", 1040, "DEF_ZONE", 1040) + centred);

    // The chunk holds only zeros after its name, so even its last cell is the corner itself.
    EXPECT_EQ(data.formations.at("DEF_ZONE").positions[5][6][2], Vector2(-13, -30.5f));
    // Both chunks have this name, and the later one wins.
    EXPECT_EQ(data.positions.at("SIXTEEN_LETTERS!").positions[0], Vector2(0, 0));
    EXPECT_TRUE(Load("FDAT").formations.empty());
}

TEST_F(FormationDataTest, RefusesDamagedFiles) {
    // Each case breaks one rule. The length of 0 matters even in an unknown chunk, because a
    // reader that steps by it would never move on.
    const std::pair<std::string, const char*> cases[] = {
        {"FD", "valid 'FDAT' header"},
        {"FDAX", "valid 'FDAT' header"},
        {"FDATFO", "ends inside a chunk header"},
        {"FDAT" + Chunk("FO", 1031, "A", 1031),
         "at least length 1032, but chunk data indicates a length of 1031."},
        {"FDAT" + Chunk("PO", 72, "A", 71), "ends inside a chunk"},
        {"FDAT" + Chunk("XX", 0, "A", 24), "too small"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { Load(bytes); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST_F(FormationDataTest, ShipsTwentyTwoDifferentFormationsThatKeepSkatersApartAndOnTheIce) {
    const FormationData data = LoadBinaryFormationData("FormationData");
    EXPECT_EQ(data.formations.size(), 22u);
    for (const std::string_view name : FormationNames)
        EXPECT_TRUE(data.formations.contains(name)) << name;

    for (const auto& [name, formation] : data.formations) {
        for (const auto& [otherName, other] : data.formations) {
            EXPECT_TRUE(name == otherName || formation.positions != other.positions)
                << name << " repeats " << otherName;
        }
        for (int cell = 0; cell < 21; ++cell) {
            // The 21 cells are 7 rows of 3, so cell 20 is [6][2].
            const auto at = [&](int slot) { return formation.positions[slot][cell / 3][cell % 3]; };
            for (int slot = 0; slot < 5; ++slot) {
                EXPECT_TRUE(IsReachable(at(slot))) << name << " cell " << cell << " slot " << slot;
                // Comparing only with lower slots tests each pair once and never a skater with
                // itself.
                for (int other = 0; other < slot; ++other)
                    EXPECT_GT(Engine::Distance(at(slot), at(other)), 2)
                        << name << " cell " << cell << " slot " << slot;
            }
        }
    }
}

TEST_F(FormationDataTest, EveryLineupHasItsTakerOnTheDotAndTheRestBehindIt) {
    const FormationData data = LoadBinaryFormationData("FormationData");
    EXPECT_EQ(data.positions.size(), 37u);
    for (int skaters = 3; skaters <= 6; ++skaters) {
        for (int spot = 0; spot < kRinkFaceoffLocationCount; ++spot) {
            const Position& lineup =
                data.positions.at(fmt::format("{}{}", skaters, kRinkFaceoffIds[spot]));
            SCOPED_TRACE(lineup.positionName);
            // The taker's slot is 2 with three skaters, 1 with four, and 0 with five or six.
            const int taker = std::max(5 - skaters, 0);
            EXPECT_LT(Engine::Distance(lineup.positions[taker], kRinkFaceoffPositions[spot]),
                      0.01f);
            for (int slot = taker + 1; slot < 6; ++slot) {
                EXPECT_TRUE(IsReachable(lineup.positions[slot]));
                EXPECT_LT(lineup.positions[slot].y, kRinkFaceoffPositions[spot].y - 0.5f);
            }
        }
    }
}

}  // namespace
}  // namespace HockeyBase
