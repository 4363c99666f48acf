/*
 * Turns node trees of gear and faces into one skinned model that starts out as the bare skeleton.
 * The readers at the top make lofts from the tree, BuildPart joins a part's lofts into a mesh at
 * one detail level, and the Assembler gathers the results. A mesh goes through AddMesh, which
 * finds it a skin, before AddNode makes it visible under a name. Both entry points fill a fresh
 * Assembler and then empty it with Take.
 */
#include "bake/figures/figure_model.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "bake/figures/head.h"
#include "bake/figures/loft.h"
#include "bake/figures/occlusion.h"
#include "engine/content/reading/node.h"

namespace Bake::Figures {
namespace {

using Engine::Node;

constexpr float kAtlasPixels = 1024.0f;
// The level at which an outfit's parts cast their shade. It does not follow the level being
// shaded, so all levels of a part darken against the same shapes.
constexpr int kBlockerLevel = 1;
constexpr glm::vec3 kBenchHair{0.3f, 0.2f, 0.14f};

// A missing key gives back `value`, and a single number fills every component: 0.1 reads as (0.1,
// 0.1) for a size.
template <int Count>
glm::vec<Count, float> ReadVector(const Node& map, std::string_view key,
                                  glm::vec<Count, float> value) {
    const Node* node = map.Find(key);
    for (int i = 0; node && i < Count; ++i)
        value[i] = (node->IsScalar() ? *node : (*node)[i]).Float();
    return value;
}

float ReadNumber(const Node& map, std::string_view key, float value) {
    const Node* node = map.Find(key);
    return node ? node->Float() : value;
}

bool ReadFlag(const Node& map, std::string_view key) {
    const Node* node = map.Find(key);
    return node && node->Bool();
}

/// [x, y, width, height] in the picture's pixels. The margin keeps neighbours from bleeding in.
UvRect ReadArea(const Node& box) {
    constexpr float kMargin = 3.0f;
    // The picture counts y downwards and texture coordinates count it upwards, hence the flip. The
    // box [0, 0, 512, 256] has its corner at (0, 768), and with the margin runs from (3, 771) to
    // (509, 1021), over 1024. A side must be longer than 6 pixels, or the two corners change
    // places.
    const glm::vec2 corner(box[0].Float(), kAtlasPixels - box[1].Float() - box[3].Float());
    const glm::vec2 size(box[2].Float(), box[3].Float());
    return {(corner + kMargin) / kAtlasPixels, (corner + size - kMargin) / kAtlasPixels};
}

/// The bone and the squareness carry on from the ring before.
Ring ReadRing(const Node& source, const Ring& before, float bulk) {
    source.AllowOnly({"at", "size", "square", "dip", "bone", "blend", "last"});
    Ring ring;
    // The centre carries on as well, while the dip, blend and last level start from a Ring's
    // defaults each time and have to be repeated where they are wanted.
    ring.Center = ReadVector(source, "at", before.Center);
    // A ring without a size shrinks to a point. Bulk widens the ring but leaves its centre alone,
    // so a bulkier part keeps its length along the body.
    ring.Size = ReadVector(source, "size", glm::vec2(0.0f)) * bulk;
    ring.Square = ReadNumber(source, "square", before.Square);
    ring.Dip = ReadVector(source, "dip", ring.Dip);
    ring.Owner = source.Find("bone") ? FindBone(source["bone"].Text()) : before.Owner;
    if (const Node* blend = source.Find("blend")) {
        ring.Partner = FindBone((*blend)[0].Text());
        ring.PartnerWeight = (*blend)[1].Float();
    }
    if (const Node* last = source.Find("last")) ring.LastLevel = last->Int();
    return ring;
}

// `areas` maps the name of an area to its pixel box. `bulk` goes on to every ring.
Loft ReadLoft(const Node& source, const Node& areas, float bulk) {
    source.AllowOnly({"rings", "sides", "local", "axis", "front", "arc", "area", "number", "name",
                      "tint", "gloss", "folds", "paired"});
    Loft loft;
    for (const Node& ring : source["rings"].Items()) {
        // The first ring has nothing before it and carries on from a default Ring.
        loft.Rings.push_back(ReadRing(ring, loft.Rings.empty() ? Ring{} : loft.Rings.back(), bulk));
    }
    // The list of sides needs an entry for each detail level, even for those at which the loft has
    // no rings left.
    for (int level = 0; level < kDetailLevels; ++level)
        loft.Sides[level] = source["sides"][level].Int();
    loft.IsLocal = ReadFlag(source, "local");
    // Set only when the key is there, so a loft without one keeps the Axis it was made with. The
    // zero fallback is never used.
    if (source.Find("axis")) loft.Axis = ReadVector(source, "axis", glm::vec3(0.0f));
    loft.Front = ReadVector(source, "front", loft.Front);
    loft.Arc = ReadVector(source, "arc", loft.Arc);
    loft.Area = ReadArea(areas[source["area"].Text()]);
    if (source.Find("number")) {
        const glm::vec4 zone = ReadVector(source, "number", glm::vec4(0.0f));
        // Two opposite corners, already in texture coordinates. Unlike an area this is not a width
        // and height in pixels, and gets neither flip nor margin.
        loft.NumberZone = UvRect{{zone.x, zone.y}, {zone.z, zone.w}};
    }
    loft.ShowsName = ReadFlag(source, "name");
    loft.Tint = ReadVector(source, "tint", loft.Tint);
    loft.Gloss = ReadNumber(source, "gloss", loft.Gloss);
    loft.Folds = ReadNumber(source, "folds", loft.Folds);
    loft.IsPaired = ReadFlag(source, "paired");
    return loft;
}

std::string LevelName(std::string_view part, int level) {
    return fmt::format("{}_LOD{}", part, level);
}

/// Empty at a level that leaves the whole part out.
MeshBuilder BuildPart(const Node& gear, const std::string& name, int level) {
    // A part is either a list of lofts, or a map that borrows the list of another part through
    // `like` and scales it by `bulk`. With a bulk of 1.1 a ring of size 0.10 becomes 0.11. The
    // borrowed part must be a list itself, since a second `like` is not followed.
    const Node& part = gear["parts"][name];
    const Node& lofts = part.IsMap() ? gear["parts"][part["like"].Text()] : part;
    const float bulk = part.IsMap() ? part["bulk"].Float() : 1.0f;
    MeshBuilder mesh;
    for (const Node& loft : lofts.Items())
        AddLoft(mesh, ReadLoft(loft, gear["areas"], bulk), level);
    return mesh;
}

class Assembler {
public:
    // Moves the model out, so this has to be the last call on an Assembler.
    Engine::ModelFile Take() { return std::move(_model); }

    void AddGear(const Node& gear) {
        for (const Node& outfit : gear["outfits"].Entries()) {
            // Starts anew for each outfit, so that outfits do not shade each other. All parts have
            // to be blockers before the first one is shaded, or the early ones would miss the
            // shade of the later ones.
            Occlusion occlusion;
            for (const Node& part : outfit.Items()) {
                occlusion.AddBlocker(BuildPart(gear, part.Text(), kBlockerLevel).Build({}));
            }
            // A part that is skipped here because an earlier outfit had it has still served above
            // as a blocker for the rest of this outfit.
            for (const Node& part : outfit.Items()) {
                // What several outfits share is shaded as the first one wears it.
                if (_model.FindMesh(LevelName(part.Text(), 0))) continue;
                for (int level = 0; level < kDetailLevels; ++level) {
                    Engine::ModelMesh mesh =
                        BuildPart(gear, part.Text(), level).Build(LevelName(part.Text(), level));
                    // An empty level gets neither mesh nor node, so a part may have fewer nodes
                    // than there are levels.
                    if (mesh.Indices.empty()) continue;
                    occlusion.Shade(mesh);
                    AddNode(LevelName(part.Text(), level), -1, AddMesh(std::move(mesh)));
                }
            }
        }
    }

    /// One mesh for each group, in the order that a bench lists its materials for.
    void AddBenchFigure(const Node& gear, const Node& groups) {
        // A group maps parts to the detail level each is built at. The key "head" is reserved for
        // the average head without a beard, so a gear part of that name cannot be reached here.
        // Nothing is shaded by occlusion on this path.
        for (const Node& group : groups.Entries()) {
            MeshBuilder mesh;
            for (const Node& part : group.Entries()) {
                if (part.Key() == "head") {
                    mesh.Append(BuildHead({}, 0, Beard::None, kBenchHair, part.Int()));
                } else {
                    mesh.Append(BuildPart(gear, part.Key(), part.Int()));
                }
            }
            AddNode(group.Key(), -1, AddMesh(mesh.Build(group.Key())));
        }
    }

    // Haircuts are meshed once for the group, and each face then gets nodes of its own that point
    // at those same meshes. The list of hair colours must not be empty, as the beardless head
    // takes the first.
    void AddHeads(const Node& group) {
        std::vector<glm::vec3> colours;
        for (const Node& colour : group["hair"].Items()) {
            colours.emplace_back(colour[0].Float(), colour[1].Float(), colour[2].Float());
        }
        const std::vector<Levels> haircuts = AddHaircuts(group.Key(), colours);
        for (int face = 0; face < kFaceCount; ++face) {
            const std::string base =
                fmt::format("{}_back_{}", group.Key(), static_cast<char>('a' + face));
            // A node without mesh or skin, there only to hold the heads and haircuts of one face
            // together.
            const int parent = AddNode(base, -1, {});
            const FaceShape shape = ReadFace(group["faces"][face]);
            int number = 0;
            // Numbers follow the order of the calls. With three colours, 01 is the beardless head,
            // 02 to 04 have short beards and 05 to 07 long ones, so a new colour shifts the names
            // after it.
            const auto addHead = [&](Beard beard, glm::vec3 colour) {
                const std::string part = fmt::format("{}_head_{:02}", base, ++number);
                AddNodes(part, parent, AddLevels(part, [&](int level) {
                             return BuildHead(shape, face, beard, colour, level);
                         }));
            };
            addHead(Beard::None, colours.front());
            for (const Beard beard : {Beard::Short, Beard::Long}) {
                for (const glm::vec3& colour : colours) addHead(beard, colour);
            }
            for (std::size_t i = 0; i < haircuts.size(); ++i) {
                AddNodes(fmt::format("{}_hair_{:02}", base, i + 1), parent, haircuts[i]);
            }
        }
    }

private:
    // Indices into the model's Meshes and Skins, with -1 for none.
    struct SkinnedMesh {
        int Mesh = -1;
        int Skin = -1;
    };
    using Levels = std::array<SkinnedMesh, kDetailLevels>;

    // Fills FaceShape by position, so the order here has to match its fields. The nose lists its
    // length first, then its width.
    static FaceShape ReadFace(const Node& face) {
        return {face["jaw"].Float(), face["chin"].Float(), face["nose"][0].Float(),
                face["nose"][1].Float(), face["lips"].Float()};
    }

    /// All faces of a group share one skull, and so the meshes of their hair.
    std::vector<Levels> AddHaircuts(const std::string& group,
                                    const std::vector<glm::vec3>& colours) {
        std::vector<Levels> haircuts;
        for (int style = 0; style < kHairStyleCount; ++style) {
            for (const glm::vec3& colour : colours) {
                const std::string name = fmt::format("{}_hair_{:02}", group, haircuts.size() + 1);
                // Styles are the outer loop: with three colours, the third colour of the second
                // style is number 06. AddHeads counts through the list in the same order, so its
                // node numbers agree with these mesh names.
                haircuts.push_back(AddLevels(name, [&](int level) {
                    return BuildHair(static_cast<HairStyle>(style), colour, level);
                }));
            }
        }
        return haircuts;
    }

    Levels AddLevels(const std::string& part, const std::function<MeshBuilder(int level)>& build) {
        Levels levels;
        for (int level = 0; level < kDetailLevels; ++level) {
            levels[level] = AddMesh(build(level).Build(LevelName(part, level)));
        }
        return levels;
    }

    void AddNodes(const std::string& part, int parent, const Levels& levels) {
        for (int level = 0; level < kDetailLevels; ++level)
            AddNode(LevelName(part, level), parent, levels[level]);
    }

    // Returns the node's index, for use as the parent of others. Nodes are only ever appended,
    // which keeps the indices handed out earlier valid.
    int AddNode(std::string name, int parent, SkinnedMesh shown) {
        Engine::ModelNode& node = _model.Nodes.emplace_back();
        node.Name = std::move(name);
        node.Parent = parent;
        node.Mesh = shown.Mesh;
        node.Skin = shown.Skin;
        return static_cast<int>(_model.Nodes.size()) - 1;
    }

    /// Gives the mesh a skin of only the bones that pull on it.
    SkinnedMesh AddMesh(Engine::ModelMesh mesh) {
        // Joints come in as bone numbers and leave as slots in this list. If the first vertex
        // hangs on bones 7 and 3, the list starts {7, 3} and its joints become 0 and 1; a later
        // vertex on bone 3 gets slot 1.
        std::vector<int> bones;
        for (std::size_t i = 0; i < mesh.Joints.size(); ++i) {
            for (int k = 0; k < 4; ++k) {
                // An influence without weight must not bring its bone into the skin, so it is
                // pointed at slot 0.
                if (mesh.Weights[i][k] == 0.0f) mesh.Joints[i][k] = 0;
                if (mesh.Weights[i][k] == 0.0f) continue;
                const auto slot = std::ranges::find(bones, mesh.Joints[i][k]) - bones.begin();
                if (slot == std::ssize(bones)) bones.push_back(mesh.Joints[i][k]);
                mesh.Joints[i][k] = static_cast<std::uint16_t>(slot);
            }
        }
        _model.Meshes.push_back(std::move(mesh));
        return {static_cast<int>(_model.Meshes.size()) - 1, SkinOf(bones)};
    }

    int SkinOf(const std::vector<int>& bones) {
        // The order counts: {7, 3} and {3, 7} are different skins, because the joints of a mesh
        // are slots in exactly this sequence.
        const auto known = std::ranges::find(_model.Skins, bones, &Engine::ModelSkin::Joints);
        if (known != _model.Skins.end()) return static_cast<int>(known - _model.Skins.begin());
        Engine::ModelSkin& skin = _model.Skins.emplace_back(bones);
        for (const int bone : bones) {
            // Takes a point from the rest pose into the bone's own space, turning first and then
            // moving. The matrices stand in the same order as the skin's joints.
            const Frame back = RestFrames()[bone].Inverse();
            skin.InverseBinds.push_back(glm::translate(glm::mat4(1.0f), back.Position) *
                                        glm::mat4_cast(back.Rotation));
        }
        return static_cast<int>(_model.Skins.size()) - 1;
    }

    Engine::ModelFile _model = SkeletonModel();
};

}  // namespace

Engine::ModelFile BuildFigureModel(const Node& gear, const Node& faces) {
    Assembler assembler;
    assembler.AddGear(gear);
    // Only the groups matter to the model; heads are added after the gear and are not shaded by
    // it.
    for (const Node& group : faces["groups"].Entries()) assembler.AddHeads(group);
    return assembler.Take();
}

Engine::ModelFile BuildBenchFigure(const Node& gear, std::string_view name) {
    Assembler assembler;
    assembler.AddBenchFigure(gear, gear["bench"][name]);
    return assembler.Take();
}

}  // namespace Bake::Figures
