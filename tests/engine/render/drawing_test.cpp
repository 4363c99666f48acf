/*
 * Draws small scenes into an off-screen window and compares single pixels of the captured frame
 * with the colours expected there. The fixture opens the window and places a camera; a test adds
 * squares, calls Draw, which leaves the frame in the picture member, and reads it through Seen by
 * world point or directly by pixel. A pixel belongs to the latest Draw, so a change to the scene
 * shows up after another one. Restarting the application ends the fixture's camera along with the
 * old scene, so a test that restarts has to make its own camera before it draws.
 */
#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/assets/shader.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/planar_reflection.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/lod_group.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/application_test.h"

namespace Engine {

// The test framework finds this by argument-dependent lookup, so it has to stand in the namespace
// of Pixel; from the unnamed namespace below it would not be found.
void PrintTo(const Pixel& pixel, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Pixel kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kBluePixel{0, 0, 255, 255};
constexpr Pixel kNothing{0, 0, 0, 255};

/// A camera five metres before the origin, looking along +z.
class DrawingTest : public Testing::ApplicationTest {
protected:
    // Runs after the members below are set up, so the window is open and the camera exists. At
    // this size a metre at the origin's depth covers about 16.6 pixels, which explains the pixel
    // numbers in the tests: a point at x = 2 lands near column 64 + 33 = 97.
    DrawingTest() {
        Screen::SetSize(128, 96);
        camera.Object().SetPosition({0, 0, -5});
    }

    static std::shared_ptr<Material> Paint(Color color, const char* shader = "unlit") {
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->SetColor("_Tint", color);
        return material;
    }

    // Leaves the square to the scene and returns its renderer for further changes. The mesh is the
    // loaded resource, so a test that edits it makes a copy first.
    template <class T = MeshRenderer>
    static T& AddSquare(Vector3 position, std::shared_ptr<Material> material) {
        T& renderer = SceneObject::Create("Square").AddComponent<T>();
        renderer.Object().SetPosition(position);
        renderer.SharedMesh = Resources::Require<Mesh>("engine/meshes/quad");
        renderer.Materials = {std::move(material)};
        return renderer;
    }

    // The capture has to be asked for before the frame runs, since that frame hands its image to
    // the callback.
    void Draw() {
        Graphics::CaptureNextFrame([this](Image drawn) { picture = std::move(drawn); });
        RunFrames();
    }

    // Screen points count y from the bottom and image rows from the top, hence the flip: the
    // origin, at y = 48 on a screen 96 high, is in row 96 - 1 - 48 = 47.
    Pixel Seen(Vector3 world) const {
        const Vector3 point = camera.WorldToScreenPoint(world);
        return picture.At(ToInt(point.x), picture.Height() - 1 - ToInt(point.y));
    }

    Window window{{.isOffScreen = true}};
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Image picture;
};

TEST_F(DrawingTest, APictureIsUprightAndUnmirroredWithPlusXOnTheRight) {
    Image corners(2, 2, kBluePixel);
    corners.At(0, 0) = kRedPixel;
    corners.At(1, 0) = kGreenPixel;
    auto texture = std::make_shared<Texture>(corners);
    texture->IsSmooth = false;
    // Two metres wide at x = 2, the sign spans about columns 81 to 113 and rows 32 to 64, so its
    // four texels have their middles near columns 89 and 105 and rows 40 and 56.
    MeshRenderer& sign = AddSquare({2, 0, 0}, Paint(kWhite));
    sign.Object().SetLocalScale(Vector3(2));
    sign.SharedMaterial()->SetMainTexture(texture);
    Draw();
    EXPECT_EQ(picture.At(89, 40), kRedPixel);
    EXPECT_EQ(picture.At(105, 40), kGreenPixel);
    EXPECT_EQ(picture.At(89, 56), kBluePixel);
    EXPECT_EQ(picture.At(38, 40), kNothing);
    EXPECT_EQ(Seen({1.5f, 0.5f, 0}), kRedPixel);

    texture->UpdateRegion(Image(1, 1, kGreenPixel), 0, 1);
    Draw();
    EXPECT_EQ(picture.At(89, 56), kGreenPixel);
    EXPECT_EQ(picture.At(89, 40), kRedPixel);

    // Without a copy of its own, only the part goes to the device; what overhangs is dropped.
    texture->KeepsPixels = false;
    texture->UpdateRegion(Image(1, 1, kBluePixel), 0, 0);
    Draw();
    EXPECT_TRUE(texture->Pixels().IsEmpty());
    // Placed at (1, 1) on a 2 x 2 texture, three of the four texels overhang, and just the lower
    // right one turns red.
    texture->UpdateRegion(Image(2, 2, kRedPixel), 1, 1);
    Draw();
    EXPECT_EQ(picture.At(89, 40), kBluePixel);
    EXPECT_EQ(picture.At(105, 40), kGreenPixel);
    EXPECT_EQ(picture.At(89, 56), kGreenPixel);
    EXPECT_EQ(picture.At(105, 56), kRedPixel);

    // A file's picture reaches the device by another road, decoded and with its levels made
    // before the frame that draws it.
    corners.SavePng(scratch.Path() / "corners.png");
    auto file = std::make_shared<Texture>(scratch.Path() / "corners.png");
    file->IsSmooth = false;
    sign.SharedMaterial()->SetMainTexture(file);
    Draw();
    EXPECT_EQ(picture.At(89, 40), kRedPixel);
    EXPECT_EQ(picture.At(105, 40), kGreenPixel);
    EXPECT_EQ(picture.At(89, 56), kBluePixel);
    EXPECT_EQ(file->Width(), 2);
    // Taken, the file's pixels come back from the file when they are wanted again.
    EXPECT_EQ(file->TakePixels().At(1, 0), kGreenPixel);
    EXPECT_EQ(file->Pixels().At(1, 0), kGreenPixel);
}

TEST_F(DrawingTest, AnAlphaOnlyPictureIsWhiteWithItsAlphaAndTakesParts) {
    constexpr Pixel kOpaque{0, 0, 0, 255}, kClear{255, 0, 0, 0}, kWhitePixel{255, 255, 255, 255};
    // Rows of three bytes, which the device must not take as padded to four.
    Image field(3, 2, kClear);
    // The opaque texels are black and the clear ones red, so a white result shows that alpha alone
    // was taken.
    field.At(0, 0) = field.At(2, 0) = field.At(1, 1) = kOpaque;
    auto texture = std::make_shared<Texture>(field);
    texture->IsSmooth = false;
    texture->HasMipMaps = false;
    texture->KeepsPixels = false;
    texture->IsAlphaOnly = true;
    MeshRenderer& sign = AddSquare({2, 0, 0}, Paint(kWhite, "unlit_transparent"));
    sign.Object().SetLocalScale(Vector3(2));
    sign.SharedMaterial()->SetMainTexture(texture);
    Draw();
    const auto row = [this](int y) {
        return std::vector{picture.At(86, y), picture.At(97, y), picture.At(108, y)};
    };
    EXPECT_EQ(row(40), (std::vector{kWhitePixel, kNothing, kWhitePixel}));
    EXPECT_EQ(row(56), (std::vector{kNothing, kWhitePixel, kNothing}));

    texture->UpdateRegion(Image(3, 1, kOpaque), 0, 1);
    Draw();
    EXPECT_EQ(row(56), (std::vector{kWhitePixel, kWhitePixel, kWhitePixel}));
    EXPECT_EQ(row(40), (std::vector{kWhitePixel, kNothing, kWhitePixel}));
}

TEST_F(DrawingTest, TheDeviceLetsGoOfWhatNoFrameHasDrawnWithSinceAMomentUntilItIsDrawnAgain) {
    const auto keptPicture = Resources::Require<Texture>("textures/sparkle");
    const auto leftPicture = Resources::Require<Texture>("textures/soft_dot");
    MeshRenderer& kept = AddSquare({2, 0, 0}, Paint(kWhite, "unlit_transparent"));
    // A shader other than the first square's, so that its compiled variants can go while those
    // stay.
    MeshRenderer& left = AddSquare({-2, 0, 0}, Paint(kWhite, "additive"));
    kept.SharedMaterial()->SetMainTexture(keptPicture);
    left.SharedMaterial()->SetMainTexture(leftPicture);
    Draw();
    ASSERT_TRUE(leftPicture->IsOnDevice());

    left.Object().SetActive(false);
    Draw();
    Graphics::ForgetUndrawnSince(Time::FrameCount());
    EXPECT_TRUE(keptPicture->IsOnDevice());
    EXPECT_TRUE(kept.SharedMaterial()->GetShader()->HasCompiledVariants());
    EXPECT_FALSE(leftPicture->IsOnDevice());
    EXPECT_FALSE(left.SharedMaterial()->GetShader()->HasCompiledVariants());

    left.Object().SetActive(true);
    Draw();
    EXPECT_TRUE(leftPicture->IsOnDevice());
    EXPECT_TRUE(left.SharedMaterial()->GetShader()->HasCompiledVariants());
}

TEST_F(DrawingTest, OnlyFrontFacesInViewAndOnSeenLayersAreDrawn) {
    AddSquare({-2, 0, 0}, Paint(kRed)).Object().SetRotation(FromEuler(0, 180, 0));
    // A negative scale on one axis reverses the winding of the triangles, yet the face still has
    // to count as a front.
    AddSquare({0, 0, 0}, Paint(kGreen)).Object().SetLocalScale({-1, 1, 1});
    AddSquare({2, 0, 0}, Paint(kRed)).Object().SetLayer(3);
    AddSquare({40, 0, 0}, Paint(kRed));
    camera.CullingMask = ~(1u << 3);
    Draw();
    EXPECT_EQ(Seen({-2, 0, 0}), kNothing);
    EXPECT_EQ(Seen({0, 0, 0}), kGreenPixel);
    EXPECT_EQ(Seen({2, 0, 0}), kNothing);
    // The calls are those of the squares at x = -2 and 0, two triangles each: the one turned away
    // costs a call although its faces are dropped. The one on layer 3 and the one at x = 40,
    // outside the view, cost none.
    EXPECT_EQ(Graphics::LastCounts().drawCalls, 2);
    EXPECT_EQ(Graphics::LastCounts().triangles, 4);
}

TEST_F(DrawingTest, SeeThroughThingsAreDrawnFarToNearAfterSolidOnes) {
    AddSquare({0, 0, 0}, Paint(kRed.WithAlpha(0.5f), "unlit_transparent"));
    AddSquare({0, 0, 1}, Paint(kGreen.WithAlpha(0.5f), "unlit_transparent"));
    AddSquare({0, 0, 2}, Paint(kBlue));
    Quality().AntiAliasing = 4;
    Draw();
    // Half green over blue gives (0, 128, 128), and half red over that gives (128, 64, 64). The
    // other order, which is that of creation, would give (64, 128, 64).
    const Pixel blend = Seen({0, 0, 0});
    EXPECT_NEAR(blend.r, 128, 2);
    EXPECT_NEAR(blend.g, 64, 2);
    EXPECT_NEAR(blend.b, 64, 2);
}

TEST_F(DrawingTest, BlocksAndOwnMaterialsLeaveTheSharedMaterialAlone) {
    const auto shared = Paint(kRed);
    PropertyBlock block;
    block.SetColor("_Tint", kGreen);
    AddSquare({-2, 0, 0}, shared).SetPropertyBlock(block);
    // Changed after it was handed over, the block must no longer reach the first square, which
    // stays green.
    block.SetColor("_Tint", kWhite);
    AddSquare({0, 0, 0}, shared);
    AddSquare({2, 0, 0}, shared).OwnMaterial()->SetColor("_Tint", kBlue);
    Draw();
    EXPECT_EQ(Seen({-2, 0, 0}), kGreenPixel);
    EXPECT_EQ(Seen({0, 0, 0}), kRedPixel);
    EXPECT_EQ(Seen({2, 0, 0}), kBluePixel);
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsBonesAndBakesToTheSamePose) {
    auto& skin = AddSquare<SkinnedMeshRenderer>({0, 0, 0}, Paint(kRed));
    skin.SharedMesh = std::make_shared<Mesh>(*skin.SharedMesh);
    skin.SharedMesh->BindPoses.resize(2);
    // Each of the four corners hangs half on bone 0, the object at the origin, and half on bone 1
    // at (3, 2, 0), so the square moves to the mean, (1.5, 1, 0).
    skin.SharedMesh->BoneWeights.assign(4, {{0, 1}, {0.5f, 0.5f}});
    SceneObject& bone = SceneObject::Create("Bone");
    bone.SetPosition({3, 2, 0});
    skin.Bones = {&skin.Object(), &bone};
    // A second material draws the same quad once more: green added to red gives the yellow
    // expected below.
    skin.Materials.push_back(Paint(kGreen, "additive"));
    Draw();
    EXPECT_EQ(Seen({1.5f, 1, 0}), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(Seen({0, 0, 0}), kNothing);

    Mesh baked;
    skin.BakeMesh(baked);
    EXPECT_EQ(baked.GetBounds().center, Vector3(1.5f, 1, 0));
}

TEST_F(DrawingTest, TheLevelOfDetailFollowsScreenHeightAndBias) {
    LodGroup& group = SceneObject::Create("Group").AddComponent<LodGroup>();
    group.Levels = {{0.25f, {&AddSquare({}, Paint(kRed))}},
                    {0.1f, {&AddSquare({}, Paint(kGreen))}}};
    // A square one metre high fills about 0.17 of a view some 5.8 metres tall. Times the bias that
    // is 0.35, past the threshold of 0.25; then 0.17, past 0.1; then 0.09, below both, so nothing
    // is drawn.
    for (const auto& [bias, expected] :
         {std::pair{2.0f, kRedPixel}, {1.0f, kGreenPixel}, {0.5f, kNothing}}) {
        Quality().LodBias = bias;
        Draw();
        EXPECT_EQ(Seen({}), expected) << bias;
    }
}

TEST_F(DrawingTest, BatchedRenderersShareACallOnlyWithTheirOwnMaterial) {
    const auto red = Paint(kRed);
    AddSquare({-2, 0, 0}, red).IsBatched = true;
    AddSquare({0, 0, 0}, Paint(kGreen)).IsBatched = true;
    AddSquare({2, 0, 0}, red).IsBatched = true;
    Draw();
    EXPECT_EQ(Seen({0, 0, 0}), kGreenPixel);
    EXPECT_EQ(Seen({2, 0, 0}), kRedPixel);
    EXPECT_EQ(Graphics::LastCounts().drawCalls, 2);
}

TEST_F(DrawingTest, InstancesTakeOneCallAndLastOneFrame) {
    const Matrix4 places[] = {ComposeMatrix({-2, 0, 0}, {}, Vector3(1)),
                              ComposeMatrix({2, 1, 0}, {}, Vector3(1))};
    Graphics::DrawMeshInstanced(Resources::Require<Mesh>("engine/meshes/quad"), Paint(kRed),
                                places);
    Draw();
    EXPECT_EQ(Seen({-2, 0, 0}), kRedPixel);
    EXPECT_EQ(Seen({2, 1, 0}), kRedPixel);
    EXPECT_EQ(Graphics::LastCounts().drawCalls, 1);
    Draw();
    EXPECT_EQ(Seen({-2, 0, 0}), kNothing);
}

TEST_F(DrawingTest, ALineFacesTheCameraEvenOnAFlattenedObject) {
    auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    line.Object().SetLocalScale({2, 2, 0});
    line.UseWorldSpace = false;
    // The doubled first point makes a segment without length or direction, which must not spoil
    // the line. Scaled by 2, the line runs from x = -2 to 2.
    line.Points = {{-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
    line.StartWidth = 1;
    line.Materials = {Paint(kRed)};
    Draw();
    EXPECT_EQ(Seen({-1.7f, 0.3f, 0}), kRedPixel);
    EXPECT_EQ(Seen({1.7f, 0.3f, 0}), kNothing);
}

TEST_F(DrawingTest, ACameraDrawsOnDemandIntoPartOfAClearTarget) {
    AddSquare({}, Paint(kRed));
    camera.SetEnabled(false);
    camera.Target = std::make_shared<RenderTarget>(64, 64, 4);
    camera.Target->Clear(kGreen);
    camera.Viewport = {0, 0, 0.5f, 0.25f};
    camera.BackgroundColor = kClear;
    camera.Render();
    // The region counts from the bottom left, as the viewport does, while image rows count from
    // the top. So (2, 2) of this part lies in the viewport and is clear, but (2, 2) of the whole
    // image is near its top left, outside the viewport, and keeps the green.
    const Image portrait = camera.Target->ReadPixels(0, 0, 32, 16);
    EXPECT_EQ(portrait.At(16, 8), kRedPixel);
    EXPECT_EQ(portrait.At(2, 2), Pixel{});
    EXPECT_EQ(camera.Target->ReadPixels().At(2, 2), kGreenPixel);
}

TEST_F(DrawingTest, ShadersSeeTheMirroredSceneAndTheDepthBehindThem) {
    WriteContent("shaders/probe.shader", R"(#pragma queue transparent
#pragma vertex
void main() { gl_Position = ToClip(WorldPosition()); }
#pragma fragment
void main() { outColor = vec4(Reflection(vec2(0)).r, min(DistanceToScene() / 4.0, 1.0), 0, 1); })");
    // The restart picks up the content just written. It also ends the fixture's camera, so from
    // here on neither camera nor Seen may be used.
    Restart();
    Screen::SetSize(128, 96);
    Camera& eye = SceneObject::Create("Camera").AddComponent<Camera>();
    eye.Object().SetPosition({0, 0, -5});
    eye.DepthTexture = DepthTextureMode::Depth;
    SceneObject::Create("Mirror").AddComponent<PlanarReflection>().Layers = {0};
    AddSquare({0, 2, 2}, Paint(kRed));
    AddSquare({}, Paint(kWhite, "probe")).Object().SetLocalScale(Vector3(9));
    Draw();
    // The red square, at y = 2 and seven metres away, shows near row 24, two metres behind the
    // probe: 2 / 4 = 0.5, or 128. Its mirror image is at y = -2, near row 72, where nothing stands
    // behind the probe and the depth reaches its cap of 1.
    EXPECT_NEAR(picture.At(64, 24).g, 128, 2);
    EXPECT_EQ(picture.At(64, 24).r, 0);
    EXPECT_EQ(picture.At(64, 72), (Pixel{255, 255, 0, 255}));
}

TEST_F(DrawingTest, EveryShippedShaderCompilesInEveryVariant) {
    for (const ResourceFile& file : Resources::List("", ".shader")) {
        const auto shader = Resources::Require<Shader>(file.name);
        for (int detail = 0; detail < QualitySettings::kLevelCount; ++detail) {
            for (const auto placement : {Gpu::Placement::Rigid, Gpu::Placement::Skinned}) {
                // One that does not compile logs why, which fails the test.
                shader->Variant(placement, detail);
            }
        }
    }
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileNamesTheIncludedFileAndItsLine) {
    WriteContent("shaders/broken_part.glsl",
                 "// A comment.\n\nfloat Half() { return nonsense; }\n");
    WriteContent("shaders/broken.shader",
                 "#include \"broken_part.glsl\"\n#pragma vertex\nvoid main() {}\n"
                 "#pragma fragment\nvoid main() {}\n");
    Restart();
    // Announced first, because the error is logged when the variant is asked for; finding the
    // shader succeeds.
    ExpectError("broken_part.glsl:3");
    EXPECT_FALSE(Shader::Find("broken")->Variant(Gpu::Placement::Rigid, 0));
}

}  // namespace
}  // namespace Engine
