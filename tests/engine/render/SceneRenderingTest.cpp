// Cameras, materials and effects as the game drives them, frame by frame.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

// Every camera made here is tagged MainCamera, so it can answer Camera::main() as soon as it
// exists.
class SceneRenderingTest : public enginetest::EngineTest {
 protected:
  engine::Camera* MakeCamera(Vector3 position, engine::Quaternion rotation = engine::Quaternion::Identity()) {
    engine::GameObject* object = world().CreateObject("cam");
    object->SetTag("MainCamera");
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    return object->AddComponent<engine::Camera>();
  }
};

// Each step takes the older camera out in another way: its tag, its enabled flag, its object's
// active flag, then destruction. The younger one must answer after each, and the older one again
// once the step is undone. An order kept by latest enabling or tagging would fail here.
TEST_F(SceneRenderingTest, TheMainCameraIsTheFirstLiveTaggedCameraInCreationOrder) {
  engine::Camera* first = MakeCamera({0, 0, 0});
  engine::Camera* second = MakeCamera({0, 0, 0});
  EXPECT_EQ(engine::Camera::main(), first);
  first->gameObject()->SetTag("Untagged");
  EXPECT_EQ(engine::Camera::main(), second);
  first->gameObject()->SetTag("MainCamera");
  first->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(engine::Camera::main(), first) << "enabled again, it is still the older one";
  first->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), second);
  first->gameObject()->SetActive(true);
  EXPECT_EQ(engine::Camera::main(), first);
  // This destroys the component alone, while the second camera goes with its whole object. No
  // frame runs in between, so both must stop answering at once.
  world().Destroy(first);
  EXPECT_EQ(engine::Camera::main(), second) << "a destroyed camera answers no more, even before the frame ends";
  world().Destroy(second->gameObject());
  EXPECT_EQ(engine::Camera::main(), nullptr);
  const engine::Camera* later = MakeCamera({0, 0, 0});
  EXPECT_EQ(engine::Camera::main(), later);
}

TEST_F(SceneRenderingTest, WorldToScreenAndScreenRaysAgree) {
  engine::Camera* camera = MakeCamera({1, 2, -10}, engine::Quaternion::Euler(0, 30, 0));
  EXPECT_EQ(engine::Camera::main(), camera);
  // A point on the view axis lands in the middle of the screen whatever the camera's turn, and its
  // z is the distance ahead, here 5.
  const Vector3 ahead = camera->transform()->position() + camera->transform()->forward() * 5.0f;
  const Vector3 centre = camera->WorldToScreenPoint(ahead);
  EXPECT_NEAR(centre.x, engine::Screen::Current().width() / 2.0f, 1e-2f);
  EXPECT_NEAR(centre.y, engine::Screen::Current().height() / 2.0f, 1e-2f);
  EXPECT_NEAR(centre.z, 5.0f, 1e-4f);

  // From the camera this target lies (2, 2, 12) away, off the view axis, so mistakes in x, y or
  // aspect that the centre point hides show up.
  const Vector3 target{3, 4, 2};
  const Vector3 screen = camera->WorldToScreenPoint(target);
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  // The direction is taken from the ray's own origin. For two unit vectors a dot product of 1
  // means that they point the same way.
  const Vector3 toTarget = (target - ray.origin).Normalized();
  EXPECT_NEAR(Vector3::Dot(ray.direction, toTarget), 1.0f, 1e-5f);
  // The offset is measured along the forward axis because an off-centre ray starts farther from
  // the camera than nearClipPlane, though still on that plane.
  const Vector3 alongView = ray.origin - camera->transform()->position();
  EXPECT_NEAR(Vector3::Dot(alongView, camera->transform()->forward()), camera->nearClipPlane, 1e-4f) << "starts on the near plane";
  const engine::Ray picking = camera->projection().ScreenPointToRay(screen.XY());
  EXPECT_NEAR(Vector3::Dot(picking.direction, ray.direction), 1.0f, 1e-5f) << "physics picks along the same ray";
  // The z kept in the screen point is the depth, which lets the way back find the target itself
  // and not just its ray.
  const Vector3 back = camera->ScreenToWorldPoint(screen);
  EXPECT_NEAR(Vector3::Distance(back, target), 0.0f, 1e-3f);
}

// The camera looks along +z from z = -10, so an object left at the origin covers the middle pixel,
// while the corner keeps the background colour.
TEST_F(SceneRenderingTest, RenderingIntoATextureDrawsWhatTheCameraSees) {
  engine::Camera* camera = MakeCamera({0, 0, -10});
  engine::RenderTexture target(64, 64);
  camera->SetTargetTexture(&target);
  camera->backgroundColor = engine::Color::Black();
  engine::Material red;
  red.SetColor(engine::Color::Red());
  auto* seen = world().CreateObject("seen")->AddComponent<engine::MeshRenderer>();
  seen->SetSharedMaterial(&red);
  auto* behind = world().CreateObject("behind")->AddComponent<engine::MeshRenderer>();
  // Ten units behind the camera and on its axis: projected without regard to its side, it would
  // fall on the middle pixel as well.
  behind->transform()->SetPosition({0, 0, -20});
  camera->Render();
  EXPECT_EQ(target.Pixel(32, 32), engine::Color32::From(engine::Color::Red()));
  EXPECT_EQ(target.Pixel(0, 0), engine::Color32::From(engine::Color::Black()));

  // ReadPixels takes no source and reads the active render texture, so the target has to be made
  // active first.
  engine::RenderTexture::SetActive(&target);
  engine::Texture2D copy(64, 64, engine::TextureFormat::RGB24, false);
  copy.ReadPixels(engine::Rect(0, 0, 64, 64), 0, 0);
  EXPECT_EQ(copy.GetPixel32(32, 32), engine::Color32::From(engine::Color::Red()));
  // The target is a local, so the active pointer is cleared before it goes out of scope.
  engine::RenderTexture::SetActive(nullptr);
}

// Asking for material() gives the renderer its own instance, which starts with the shared one's
// values. Writing to it must change neither the shared material nor another renderer that uses it.
TEST_F(SceneRenderingTest, AnOwnMaterialCopyLeavesTheSharedOneAlone) {
  engine::Material shared;
  shared.SetFloat("_Glossiness", 0.5f);
  shared.SetMainTextureOffset({0.25f, 0});
  auto* a = world().CreateObject("a")->AddComponent<engine::MeshRenderer>();
  auto* b = world().CreateObject("b")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterials({&shared, &shared});
  b->SetSharedMaterial(&shared);
  a->material()->SetColor(engine::Color::Green());
  // The instance is made once; a new one at every call would lose the colour just set.
  EXPECT_EQ(a->material(), a->material());
  EXPECT_NE(a->material(), &shared);
  EXPECT_EQ(a->materials()[0]->GetFloat("_Glossiness"), 0.5f);
  EXPECT_EQ(a->materials()[0]->mainTextureOffset(), engine::Vector2(0.25f, 0));
  EXPECT_EQ(shared.color(), engine::Color::White());
  EXPECT_EQ(b->sharedMaterial(), &shared);
  // A missing float reads as 0, which a stored 0 would too, so HasProperty is what tells them
  // apart.
  EXPECT_EQ(shared.GetFloat("missing"), 0.0f);
  EXPECT_FALSE(shared.HasProperty("missing"));
}

TEST_F(SceneRenderingTest, ACopiedRendererKeepsSharedMaterialsSharedAndCopiesItsOwn) {
  engine::Material shared;
  engine::GameObject* original = world().CreateObject("car");
  auto* body = original->AddComponent<engine::MeshRenderer>();
  body->SetSharedMaterials({&shared, &shared});
  // Through materials() the slots get instances of their own, and the next line puts the shared
  // material back in slot 0. The renderer then has one slot of each kind: 0 shared, 1 its own in
  // blue.
  body->materials()[1]->SetColor(engine::Color::Blue());
  body->SetSharedMaterial(&shared);
  engine::GameObject* copy = world().Instantiate(*original);
  auto* copied = copy->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(copied->sharedMaterials()[0], &shared);
  engine::Material* own = copied->sharedMaterials()[1];
  ASSERT_NE(own, nullptr);
  // If both renderers held the same instance, recolouring one car would recolour the other.
  EXPECT_NE(own, body->sharedMaterials()[1]) << "the copy has its own instance";
  EXPECT_EQ(own->color(), engine::Color::Blue());
}

// Emission ends at 0.5 s and a particle lives 0.25 s, so the last ones are gone by 0.75 s. The
// checks fall on either side: 30 frames make 0.6 s, 40 make 0.8 s. The effect starts by itself,
// without a call to Play.
TEST_F(SceneRenderingTest, AParticleSystemFinishesOnceItsLastParticlesAreGone) {
  auto* effect = world().CreateObject("fx")->AddComponent<engine::ParticleSystem>();
  effect->duration = 0.5f;
  effect->startLifetime = 0.25f;
  int finished = 0;
  effect->finished = [&] { ++finished; };
  Frame(0.0);
  EXPECT_TRUE(effect->isPlaying());
  Frames(30, 0.02);  // 0.6 s: emission over, particles still alive
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_FALSE(effect->isEmitting());
  Frames(10, 0.02);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(finished, 1);
  effect->Play();
  // Stopped before a frame has run, the effect is no longer playing, yet this run too reports its
  // end once and not again.
  effect->Stop();
  EXPECT_FALSE(effect->isPlaying());
  Frames(20, 0.02);
  EXPECT_EQ(finished, 2);
  Frames(20, 0.02);
  EXPECT_EQ(finished, 2);
}

TEST_F(SceneRenderingTest, ALineIgnoresPositionsOutsideIt) {
  auto* line = world().CreateObject("guide")->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  // With a count of 2 the valid indices are 0 and 1, so 2 is the first one outside. The call
  // leaves a warning and does not lengthen the line.
  line->SetPosition(2, {9, 9, 9});
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
  EXPECT_TRUE(line->useWorldSpace());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LineRenderer.SetPosition index 2 is outside the 2 positions; skipped"));
}

}  // namespace
