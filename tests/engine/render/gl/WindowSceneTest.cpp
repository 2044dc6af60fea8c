/*
 * Builds small 3D and canvas scenes, draws them through the window renderer and checks what comes
 * back: one whole frame against a golden image, a count of draws, or the colours of chosen pixels.
 * The fixture aims the camera, and its helpers put shapes, a badge and a scrolled list into the
 * world. The pixel tests level the camera at height 0.5, so the middle of the image looks straight
 * at (0, 0.5, 0) and offsets from it can be worked out in pixels a metre. Materials, badge texture
 * and sprite stay owned by the fixture, while renderers and images are handed plain pointers to
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/GoldenImage.h"
#include "support/WindowTest.h"

namespace engine {
namespace {

// The camera stands 10 m behind the origin at eye height, looking a little down.
class WindowSceneTest : public enginetest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A skip inside the base SetUp returns from that function alone, so this one has to ask before
    // it touches the camera.
    if (IsSkipped()) return;
    camera->transform()->SetPosition({0, 2, -10});
    camera->transform()->LookAt({0, 0.5f, 0});
  }

  // Makes a fresh Mesh and a fresh Material on every call, even for equal arguments, so two shapes
  // never share either by pointer. The returned renderer lets a test swap the mesh later.
  MeshRenderer* Shape(PrimitiveType kind, Vector3 size, Vector3 at, Color color) {
    GameObject* object = world().CreateObject("shape");
    object->transform()->SetPosition(at);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(MeshPrimitives::Create(kind, size)));
    materials.push_back(std::make_unique<Material>());
    materials.back()->SetColor(color);
    renderer->SetSharedMaterial(materials.back().get());
    return renderer;
  }

  // A diamond on a dark square, its lower half in a second colour.
  void MakeBadge() {
    constexpr int kSide = 8;
    for (int x = 0; x < kSide; ++x)
      for (int y = 0; y < kSide; ++y) {
        // Distances are measured from the pixel's centre and doubled to stay whole: 2 * x + 1 - 8
        // runs over the odd numbers from -7 to 7. In row 0, x = 3 gives 1 + 7 = 8 and is inside,
        // while x = 2 gives 3 + 7 = 10 and is not, so the tips are two pixels wide.
        const bool inside = std::abs(2 * x + 1 - kSide) + std::abs(2 * y + 1 - kSide) <= kSide;
        const Color gem = y < kSide / 2 ? Color{0.2f, 0.7f, 0.9f} : Color{0.9f, 0.3f, 0.7f};
        badgeTexture.SetPixel(x, y, inside ? gem : Color{0.15f, 0.15f, 0.2f});
      }
    badge = Sprite::Create(&badgeTexture, {0, 0, kSide, kSide}, {0.5f, 0.5f});
  }

  // Rows wider than their view and more than it holds, scrolled a little, so
  // that they are cut on every side.
  void ScrollList() {
    GameObject* view = MakeWidget("list", hud, {10, 10, 100, 90});
    view->GetComponent<Image>()->color = {0.15f, 0.15f, 0.2f, 1};
    // Five rows of 30 make the content 150 high. Placed at -45 it runs from -45 to 105 against the
    // view's 0 to 90, so the first row, at 75 to 105, loses 15 and the last, at -45 to -15, is out
    // of sight. The row panels start at -10 and are 120 wide, passing the 100 wide view by 10 on
    // both sides.
    GameObject* content = MakeWidget("rows", view, {0, -45, 100, 150});
    // MakeWidget gives the content an Image too; with it off, the view's dark image is the
    // backdrop of the rows.
    content->GetComponent<Image>()->SetEnabled(false);
    view->AddComponent<ScrollRect>()->content = content->GetComponent<RectTransform>();
    for (int row = 0; row < 5; ++row) {
      const float y = static_cast<float>(120 - row * 30);
      Panel("row", content, {-10, y + 2, 120, 26}, {0.35f + 0.1f * static_cast<float>(row), 0.45f, 0.55f, 1});
      Label("row name", content, {0, y, 100, 30}, "Row " + std::to_string(row + 1), 14);
    }
  }

  // Held by unique_ptr so that a material keeps its address when the vector grows; the renderers
  // were given that address.
  std::vector<std::unique_ptr<Material>> materials;
  Texture2D badgeTexture{8, 8, TextureFormat::RGBA32, false};
  std::unique_ptr<Sprite> badge;
};

TEST_F(WindowSceneTest, TheTestSceneMatchesItsGoldenImage) {
  MakeBadge();
  // The shapes stand on the plane, so their height above it is half their size. The cone is the
  // exception: it is centred at 3 because it stands on the red box, whose top is at 2.
  Shape(PrimitiveType::Plane, {40, 0, 60}, {0, 0, 10}, {0.45f, 0.75f, 0.35f, 1});
  Shape(PrimitiveType::Box, {2, 2, 2}, {-3, 1, 0}, {0.85f, 0.3f, 0.25f, 1});
  Shape(PrimitiveType::Cylinder, {1, 2, 1}, {0, 1, 1}, {0.3f, 0.5f, 0.9f, 1});
  Shape(PrimitiveType::Sphere, {1.5f, 1.5f, 1.5f}, {3, 0.75f, 0}, {0.95f, 0.8f, 0.2f, 1});
  Shape(PrimitiveType::Cone, {1.5f, 2, 1.5f}, {-3, 3, 0}, {0.55f, 0.35f, 0.25f, 1});
  Shape(PrimitiveType::Capsule, {0.6f, 1.8f, 0.6f}, {1.5f, 0.9f, -2}, {0.2f, 0.6f, 0.6f, 1});
  Shape(PrimitiveType::Box, {4, 3, 4}, {6, 1.5f, 40}, {0.9f, 0.9f, 0.85f, 1});  // into the fog
  GameObject* price = world().CreateObject("price");
  price->transform()->SetPosition({0, 2.6f, 1});
  // At this scale the 160 by 60 canvas is 1.6 by 0.6 m in the world.
  price->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  price->AddComponent<RectTransform>()->sizeDelta = {160, 60};
  price->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
  Panel("price board", price, {0, 0, 160, 60}, {0.1f, 0.1f, 0.1f, 0.7f});
  Label("price text", price, {0, 0, 160, 60}, "250", 40)->color = {1, 0.85f, 0.2f, 1};
  engine::GameObject* bar = MakeWidget("top bar", hud, {10, 130, 140, 40});
  bar->GetComponent<Image>()->color = {0.27f, 0.33f, 0.42f, 1};
  Label("gold", bar, {0, 0, 140, 40}, "12,345", 22);
  Panel("progress", hud, {10, 110, 140, 10}, {0.95f, 0.77f, 0.2f, 1})->SetFillAmount(0.6f);
  GameObject* popup = MakeWidget("popup", MakeCanvas("popup canvas", 3), {190, 20, 120, 60});
  popup->GetComponent<Image>()->color = {1, 1, 1, 1};
  popup->AddComponent<CanvasGroup>()->alpha = 0.8f;
  Label("message", popup, {0, 0, 120, 60}, "Day 3 08:15\n<color=#1E8C3C>PERFECT</color> <b>x12</b>", 14)->color = {
      0.8f, 0.1f, 0.1f, 1};
  Panel("badge", hud, {270, 130, 40, 40}, Color::White())->sprite = badge.get();
  ScrollList();
  CaptureFrame();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("test-scene", FramePath()));
}

TEST_F(WindowSceneTest, RenderersOfTheSameTrianglesGoInOneDraw) {
  // These three boxes have separate meshes and separate materials, so sharing a draw must come
  // from equal triangles, not from a shared pointer. The different positions and the equal colours
  // do not split them; the tall box has other vertices and needs its own draw.
  for (float x : {-4.0f, 0.0f, 4.0f}) Shape(PrimitiveType::Box, {1, 1, 1}, {x, 0.5f, 0}, Color::Red());
  Shape(PrimitiveType::Box, {1, 2, 1}, {0, 0.5f, 3}, Color::Blue());
  Shape(PrimitiveType::Sphere, {1, 1, 1}, {0, 2, 0}, Color::Green());
  Frame();
  EXPECT_EQ(renderer().meshDraws(), 3) << "the unit boxes, the tall box and the sphere";
}

TEST_F(WindowSceneTest, TheNearerShapeHidesTheFartherAndDistanceFadesIntoTheSky) {
  Shape(PrimitiveType::Box, {2, 2, 0.2f}, {0, 0.5f, 0}, Color::Red());
  Shape(PrimitiveType::Box, {3, 3, 0.2f}, {0, 0.5f, 3}, Color::Blue());
  camera->transform()->SetPosition({0, 0.5f, -10});
  camera->transform()->LookAt({0, 0.5f, 0});
  const PngCodec::Image near = Capture();
  const Color32 centre = At(near, kWidth / 2, kHeight / 2);
  // The red is only bounded from below, which leaves room for shading, but the blue must be
  // exactly zero: any blend with the box behind would show.
  EXPECT_GT(centre.r, 100);
  EXPECT_EQ(centre.b, 0) << "the blue box behind does not show through";
  // From 400 m away the middle of the view still points at the boxes, yet the pixel must equal the
  // sky colour exactly.
  camera->transform()->SetPosition({0, 0.5f, -400});
  const PngCodec::Image far = Capture();
  EXPECT_EQ(At(far, kWidth / 2, kHeight / 2), Color32::From(kSky));
}

TEST_F(WindowSceneTest, ASkinnedBodyDrawsEachPartInItsSlotAndANewMaterialRecoloursThatPartAlone) {
  camera->transform()->SetPosition({0, 0.5f, -10});
  camera->transform()->LookAt({0, 0.5f, 0});
  auto* body = world().CreateObject("body")->AddComponent<SkinnedMeshRenderer>();
  const auto part = [](float x) {
    auto mesh = std::make_shared<Mesh>(MeshPrimitives::Create(PrimitiveType::Box, {2, 2, 0.2f}));
    // Shifts the vertices, not an object: both parts hang on one body with one transform, so the
    // offset has to be in the mesh. The boxes are 2 m wide around -2 and 2, which leaves about 15
    // pixels of margin around the sampled centres.
    for (Vector3& vertex : mesh->vertices) vertex.x += x;
    return mesh;
  };
  body->SetPartMeshes({part(-2), part(2)});
  for (const Color color : {Color::Red(), Color::Green(), Color::Blue()}) {
    materials.push_back(std::make_unique<Material>());
    materials.back()->SetColor(color);
  }
  body->SetSharedMaterials({materials[0].get(), materials[1].get()});
  // 15.6 pixels a metre at 10 m: the parts' centres are 31 pixels either side of the middle.
  const PngCodec::Image before = Capture();
  EXPECT_GT(At(before, kWidth / 2 - 31, kHeight / 2).r, 100);
  EXPECT_GT(At(before, kWidth / 2 + 31, kHeight / 2).g, 100);
  // Slot 0 keeps its red material and slot 1 goes from green to blue. The second capture must show
  // no green left on the right and the left part still red.
  body->SetSharedMaterials({materials[0].get(), materials[2].get()});
  const PngCodec::Image after = Capture();
  EXPECT_GT(At(after, kWidth / 2 - 31, kHeight / 2).r, 100);
  EXPECT_EQ(At(after, kWidth / 2 + 31, kHeight / 2).g, 0);
  EXPECT_GT(At(after, kWidth / 2 + 31, kHeight / 2).b, 100);
}

TEST_F(WindowSceneTest, ALineIsARibbonOfItsWidthHiddenBehindWhatStandsBeforeIt) {
  camera->transform()->SetPosition({0, 0.5f, -10});
  camera->transform()->LookAt({0, 0.5f, 0});
  GameObject* guide = world().CreateObject("guide");
  auto* line = guide->AddComponent<LineRenderer>();
  // The ends at 3 m fall about 47 pixels from the middle, so 52 is past them. Half of the 0.5 m
  // width is 3.9 pixels, which puts 3 inside the ribbon and 6 outside.
  line->SetPositions({{-3, 0.5f, 0}, {3, 0.5f, 0}});
  line->SetWidths(0.5f, 0.5f);
  materials.push_back(std::make_unique<Material>());
  materials.back()->SetColor(Color::Red());
  line->SetSharedMaterial(materials.back().get());
  // Stands 1 m nearer than the line and across its left half. The pixel 34 to the left lies within
  // the line's length, so it would be red if depth were ignored.
  Shape(PrimitiveType::Box, {1, 2, 0.2f}, {-2, 0.5f, -1}, Color::Blue());
  const PngCodec::Image frame = Capture();
  // 15.6 pixels a metre at 10 m: the ribbon is 8 pixels high, the box 15 wide a little nearer.
  const Color32 sky = Color32::From(kSky);
  ExpectPixels(frame, {{"on the line", kWidth / 2, kHeight / 2, {255, 0, 0, 255}},
                       {"just inside its width", kWidth / 2, kHeight / 2 + 3, {255, 0, 0, 255}},
                       {"above it", kWidth / 2, kHeight / 2 + 6, sky},
                       {"past its end", kWidth / 2 + 52, kHeight / 2, sky}});
  EXPECT_EQ(At(frame, kWidth / 2 - 34, kHeight / 2).r, 0) << "the box in front hides the line";
}

TEST_F(WindowSceneTest, LiveParticlesAreSquaresOfTheirSizeFacingTheCamera) {
  camera->transform()->SetPosition({0, 0.5f, -10});
  camera->transform()->LookAt({0, 0.5f, 0});
  GameObject* object = world().CreateObject("sparks");
  object->transform()->SetPosition({0, 0.5f, 0});
  auto* sparks = object->AddComponent<ParticleSystem>();
  sparks->duration = 1.0f;
  sparks->startLifetime = 0.4f;
  // Without speed the particles stay where they are born, so the square can be checked at fixed
  // pixels.
  sparks->startSpeed = 0.0f;
  sparks->startSize = 1.0f;
  sparks->startColor = Color::Red();
  const PngCodec::Image playing = Capture();
  // 15.6 pixels a metre at 10 m: the square is 15 pixels across.
  const Color32 sky = Color32::From(kSky);
  // The square reaches 7.8 pixels from its middle. The point 6 across and 6 up is 8.5 away, so a
  // round particle of the same width would miss it.
  ExpectPixels(playing, {{"its middle", kWidth / 2, kHeight / 2, {255, 0, 0, 255}},
                         {"inside its corner", kWidth / 2 + 6, kHeight / 2 + 6, {255, 0, 0, 255}},
                         {"beside it", kWidth / 2 + 10, kHeight / 2, sky},
                         {"above it", kWidth / 2, kHeight / 2 + 10, sky}});
  // Nothing here tells the effect to stop; it has to end by itself as these frames pass.
  for (int i = 0; i < 4; ++i) Frame();
  const PngCodec::Image finished = Capture();
  EXPECT_TRUE(sparks->isStopped());
  EXPECT_EQ(At(finished, kWidth / 2, kHeight / 2), sky) << "the finished effect leaves nothing behind";
}

// A mesh freed and another made in its memory, as the allocator may do for a
// spawned object's new mesh.
TEST_F(WindowSceneTest, ANewMeshWhereAFreedOneLayIsDrawnAsItIs) {
  // Both small and big mesh are built in this one buffer, so they have the same address. The
  // deleter runs the destructor but frees nothing, since the memory is the test's own local.
  alignas(Mesh) unsigned char memory[sizeof(Mesh)];
  const auto madeIn = [&memory](PrimitiveType kind, Vector3 size) {
    return std::shared_ptr<const Mesh>(new (memory) Mesh(MeshPrimitives::Create(kind, size)),
                                       [](const Mesh* mesh) { mesh->~Mesh(); });
  };
  MeshRenderer* renderer = Shape(PrimitiveType::Box, {1, 1, 1}, {0, 0.5f, 0}, Color::Red());
  renderer->SetMesh(madeIn(PrimitiveType::Box, {0.2f, 0.2f, 0.2f}));
  camera->transform()->SetPosition({0, 0.5f, -10});
  camera->transform()->LookAt({0, 0.5f, 0});
  // Draws the small box once, so that anything the renderer remembers by the mesh's address is
  // filled in before the address is used again.
  Frame();
  // Gives up the first mesh before the second is constructed over it; the two must not be alive in
  // the buffer together.
  renderer->SetMesh(nullptr);
  renderer->SetMesh(madeIn(PrimitiveType::Box, {6, 6, 0.2f}));
  const PngCodec::Image frame = Capture();
  // The 6 m box reaches about 47 pixels from the middle and the 0.2 m one less than 2, so red at
  // 40 can only come from the new triangles.
  EXPECT_GT(At(frame, kWidth / 2 + 40, kHeight / 2).r, 100) << "the big box covers what the small one did not";
  renderer->SetMesh(nullptr);  // before the memory goes
}

}  // namespace
}  // namespace engine
