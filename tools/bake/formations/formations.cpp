/*
 * Turns two YAML sources into one binary file of named chunks of points. Formations give each
 * position a place for each zone of the puck, and lineups give each position a place for a faceoff
 * dot or a set scene. Text is parsed into a Shape, gaps are filled by inheritance, mirroring or
 * the goalie's default, and the shapes are flattened into chunks. The points carry no labels, so
 * their order is part of the format.
 */
#include <array>
#include <cmath>
#include <sstream>

#include "bake/recipe.h"
#include "match/teams/formation_loader.h"

namespace Bake {
namespace {

using namespace HockeyBase;
using Engine::Node;
using Engine::Vector2;

/// A point for each line position.
using Shape = std::array<Vector2, kPlayerPositionCount>;

constexpr std::array kRowNames{"behindOwn", "ownSlot", "ownPoint",  "centre",
                               "blueLine",  "slot",    "behindGoal"};
constexpr int kFullLine = 5;
constexpr auto kLastMan = static_cast<size_t>(PlayerPosition::GoalieOrExtra);

class FormationFile {
public:
    FormationFile() : _bytes(kMagic.begin(), kMagic.end()) {}

    // Writes the id, the chunk's whole length in two bytes, the name and the points. The resizes
    // pad with zeros up to offsets counted from the chunk's own start.
    void AddChunk(std::string_view id, std::string_view name, std::span<const Vector2> points) {
        if (name.size() > kNameLength)
            throw std::runtime_error(fmt::format("The name '{}' is too long.", name));
        const size_t start = _bytes.size();
        _bytes.insert(_bytes.end(), id.begin(), id.end());
        AddInteger(kHeaderLength + points.size() * kPointLength, 2);
        _bytes.resize(start + kNameOffset);
        _bytes.insert(_bytes.end(), name.begin(), name.end());
        _bytes.resize(start + kHeaderLength);
        for (const Vector2 point : points) {
            // Adding half the rink makes places on the ice non-negative. They are stored in
            // hundredths, so a point 1.25 in from the lower edge becomes 125.
            AddInteger(std::lround((point.x + kHalfRinkWidth) * 100), 4);
            AddInteger(std::lround((point.y + kHalfRinkLength) * 100), 4);
        }
    }

    std::span<const uint8_t> Bytes() const { return _bytes; }

private:
    // Lowest byte first: 300 in two bytes is 2C 01. Higher bytes are dropped, so the value must
    // fit.
    void AddInteger(uint64_t value, int byteCount) {
        for (int byte = 0; byte < byteCount; ++byte)
            _bytes.push_back(static_cast<uint8_t>(value >> (8 * byte)));
    }

    std::vector<uint8_t> _bytes;
};

std::vector<Vector2> ReadPoints(const Node& node, size_t fewest, size_t most) {
    std::istringstream text(node.Text());
    std::vector<Vector2> points;
    Vector2 point;
    // Running out of text is the normal end of the loop. Stopping with text still unread, or with
    // a count out of range, leads to Fail.
    for (char comma = 0; text >> point.x >> comma >> point.y && comma == ',';)
        points.push_back(point);
    if (!text.eof() || points.size() < fewest || points.size() > most)
        node.Fail(fmt::format("expected {} to {} points, each as x,y", fewest, most));
    return points;
}

Shape ReadShape(const Node& node, Vector2 goalie) {
    Shape shape;
    // Set first, so that a list long enough to name the last man overrides it.
    shape[kLastMan] = goalie;
    std::ranges::copy(ReadPoints(node, kFullLine, shape.size()), shape.begin());
    return shape;
}

void Trade(Shape& shape, PlayerPosition a, PlayerPosition b) {
    std::swap(shape[static_cast<size_t>(a)], shape[static_cast<size_t>(b)]);
}

// Flipping alone would leave the left defender on the right side, so the roles trade places as
// well.
Shape Mirrored(Shape shape, bool wingsTrade = true) {
    for (Vector2& point : shape) point.x = -point.x;
    if (wingsTrade) Trade(shape, PlayerPosition::LeftWing, PlayerPosition::RightWing);
    Trade(shape, PlayerPosition::LeftDefend, PlayerPosition::RightDefend);
    return shape;
}

// A formation's own row wins over an inherited one. Otherwise the search climbs the `from` names,
// which must end at a formation without one.
const Node& FindRow(const Node& formations, const Node& formation, const char* name) {
    const Node* base = formation.Find("from");
    return base && !formation.Find(name) ? FindRow(formations, formations[base->Text()], name)
                                         : formation[name];
}

/// For the puck on the left, in the middle and on the right.
std::array<Shape, GRID_X_COUNT> ReadRow(const Node& row, Vector2 goalie) {
    row.AllowOnly({"left", "middle", "right"});
    const Shape middle = ReadShape(row["middle"], goalie);
    // Without a left shape the middle one serves for all columns, and a right one is not read.
    if (!row.Find("left")) return {middle, middle, middle};
    const Shape left = ReadShape(row["left"], goalie);
    return {left, middle, row.Find("right") ? ReadShape(row["right"], goalie) : Mirrored(left)};
}

void AddFormations(FormationFile& file, const Node& source) {
    const Vector2 goalie = ReadPoints(source["goalie"], 1, 1).front();
    for (const Node& formation : source["formations"].Entries()) {
        std::vector<Vector2> points;
        // Position is the outermost loop, then the row, then the column. Changing this nesting or
        // the order of kRowNames would move points to other cells.
        for (size_t position = 0; position < Shape().size(); ++position) {
            for (const char* row : kRowNames) {
                for (const Shape& column :
                     ReadRow(FindRow(source["formations"], formation, row), goalie))
                    points.push_back(column[position]);
            }
        }
        file.AddChunk(kFormationChunkId, formation.Key(), points);
    }
}

const char* KindOfSpot(Vector2 dot) {
    if (dot.x == 0) return "centre";
    if (std::abs(dot.y) < kBlueLineOffset) return "neutral";
    return dot.y < 0 ? "defensive" : "offensive";
}

// The lineup's key is its number of skaters. Its points are relative to the dot and written for a
// dot on the left or in the middle.
Shape FaceoffLineup(const Node& lineup, Vector2 dot, Vector2 goalie) {
    const int skaters = lineup.KeyNode().Int();
    // The positions that a short line lacks wait behind the draw, for a man back from the sin bin.
    Shape shape;
    shape.fill({2, -4});
    // Short lines fill the later places: 4 skaters take places 1 to 4 and leave place 0 as filled
    // above, 3 leave places 0 and 1.
    std::ranges::copy(ReadPoints(lineup, skaters, skaters),
                      shape.begin() + std::max(kFullLine - skaters, 0));
    // A winger who takes the draw does so on either side.
    if (dot.x > 0) shape = Mirrored(shape, skaters >= kFullLine);
    for (Vector2& point : shape) point += dot;
    // Comes after the mirroring and the shift, as the goalie's point is relative to the rink, not
    // the dot. With six skaters the last man keeps his own point.
    if (skaters <= kFullLine) shape[kLastMan] = goalie;
    return shape;
}

void AddLineups(FormationFile& file, const Node& source) {
    const Vector2 goalie = ReadPoints(source["goalie"], 1, 1).front();
    for (int spot = 0; spot < kRinkFaceoffLocationCount; ++spot) {
        const Vector2 dot = kRinkFaceoffPositions[spot];
        for (const Node& lineup : source["faceoffs"][KindOfSpot(dot)].Entries()) {
            // The chunk's name is the number of skaters followed by the dot's id.
            file.AddChunk(kPositionChunkId, lineup.Key() + std::string(kRinkFaceoffIds[spot]),
                          FaceoffLineup(lineup, dot, goalie));
        }
    }
    for (const Node& set : source["sets"].Entries())
        file.AddChunk(kPositionChunkId, set.Key(), ReadShape(set, goalie));
}

void BakeFormations(Oven& oven) {
    FormationFile file;
    AddFormations(file, oven.ReadSource("formations/formations.yaml"));
    AddLineups(file, oven.ReadSource("formations/lineups.yaml"));
    oven.Write("match/FormationData.fdat", file.Bytes());
}

// The tool's own folder is an input too, so a change to this code also bakes the file anew.
const Recipe kFormations("formations", {"tools/bake/formations", "content/sources/formations"},
                         &BakeFormations);

}  // namespace
}  // namespace Bake
