/*
 * Builds small binary glTF files in memory and checks how they are read: the change of axes, the
 * refusal of damaged content and reading ahead. Glb wraps a JSON text and one triangle into a
 * file, so a test damages the text or the last index while the wrapping stays correct.
 */
#include "engine/content/formats/model_file.h"

#include <gtest/gtest.h>

#include "engine/content/files.h"
#include "engine/platform/folders.h"

namespace Engine {
namespace {

/// One triangle under a turned parent that the file lists after it.
constexpr std::string_view kTriangle = R"({"asset":{"version":"2.0"},
"buffers":[{"byteLength":48}],
"bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":1,"componentType":5125,"count":3,"type":"SCALAR"}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
"nodes":[{"name":"Child","mesh":0,"translation":[0,0,1]},
         {"name":"Parent","children":[0],"rotation":[0,0.70710678,0,0.70710678]}]})";

std::vector<std::uint8_t> Glb(std::string json, std::uint32_t lastIndex = 2) {
    std::vector<std::uint8_t> bytes;
    const auto add = [&](const auto& values) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(values.data());
        bytes.insert(bytes.end(), first, first + values.size() * sizeof values[0]);
    };
    using Words = std::vector<std::uint32_t>;
    // Chunks must be a multiple of four bytes long, and JSON is padded with spaces.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto length = static_cast<std::uint32_t>(json.size());
    // The 76 is 12 bytes of file header, two chunk headers of 8 and 48 bytes of data: 36 for three
    // positions and 12 for three indices.
    add(Words{0x46546C67, 2, length + 76, length, 0x4E4F534A});
    add(json);
    add(Words{48, 0x004E4942});
    add(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});
    add(Words{0, 1, lastIndex});
    return bytes;
}

TEST(ModelFileTest, MirrorsIntoTheGamesAxesAndKeepsFrontsInFront) {
    const ModelFile model = ReadModelFile(Glb(std::string(kTriangle)));
    const int child = model.FindNode("Child");
    // The file lists the child first, but in the model its parent comes before it.
    ASSERT_EQ(child, 1);
    // The parent's quarter turn about y takes the child's (0, 0, 1) to (1, 0, 0), and mirroring x
    // makes that -1.
    EXPECT_NEAR(model.RestMatrix(child)[3].x, -1.0f, 1e-5f);

    const ModelMesh& mesh = model.Meshes.at(0);
    const auto corner = [&](int i) { return mesh.Positions[mesh.Indices[i]]; };
    EXPECT_EQ(mesh.Positions[1].x, -1.0f);
    // Mirroring one axis alone would turn the triangle's front to -z, so the order of its corners
    // has to be reversed as well.
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0.0f);
}

TEST(ModelFileTest, RefusesDamagedFiles) {
    // In turn: four positions need 48 bytes of a 36-byte view, a view ends at 52 of 48 bytes, two
    // indices make no triangle, an accessor and a mesh do not exist, two nodes are each other's
    // children, and the data lies in another file.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("count":3,"type":"VEC3")", R"("count":4,"type":"VEC3")"},
        {R"("byteOffset":36)", R"("byteOffset":40)"},
        {R"("count":3,"type":"SCALAR")", R"("count":2,"type":"SCALAR")"},
        {R"("POSITION":0)", R"("POSITION":7)"},
        {R"("mesh":0)", R"("mesh":1)"},
        {R"("mesh":0)", R"("children":[1])"},
        {R"("byteLength":48)", R"("byteLength":48,"uri":"other.bin")"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string json(kTriangle);
        json.replace(json.find(sound), sound.size(), damaged);
        EXPECT_THROW(ReadModelFile(Glb(json)), ModelFileError) << damaged;
    }
    // The triangle has vertices 0 to 2, so index 3 points past them.
    EXPECT_THROW(ReadModelFile(Glb(std::string(kTriangle), 3)), ModelFileError);
    const auto whole = Glb(std::string(kTriangle));
    for (std::size_t size = 0; size < whole.size(); size += 7) {
        EXPECT_THROW(ReadModelFile(std::span(whole).first(size)), ModelFileError) << size;
    }
}

TEST(ModelFileTest, AFileReadAheadIsSharedAndItsFaultComesAtItsUse) {
    const ScratchFolder folder;
    const auto sound = folder.Path() / "sound.glb", damaged = folder.Path() / "damaged.glb";
    WriteFile(sound, Glb(std::string(kTriangle)));
    WriteFile(damaged, Glb(std::string(kTriangle), 3));
    ReadModelFileAhead(sound);
    // Reading ahead does not throw for the damaged file; the fault is kept for SharedModelFile.
    ReadModelFileAhead(damaged);

    const auto model = SharedModelFile(sound);
    ASSERT_EQ(model->Meshes.size(), 1u);
    EXPECT_EQ(model->Meshes[0].Positions[1].x, -1.0f);
    ReadModelFileAhead(sound);
    // The same pointer: while the model is held, reading ahead again does not replace it.
    EXPECT_EQ(SharedModelFile(sound), model);
    EXPECT_THROW(SharedModelFile(damaged), ModelFileError);
    // Again, and not an empty model.
    EXPECT_THROW(SharedModelFile(damaged), ModelFileError);
}

}  // namespace
}  // namespace Engine
