#include "support/EngineFixture.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using enginetest::EngineTest;

namespace {

class TransformPoseTest : public EngineTest {
 protected:
  // A chain of four, each turned, scaled and moved off its parent.
  void SetUp() override {
    Transform* parent = nullptr;
    for (int i = 0; i < 4; ++i) {
      Transform* t = world().CreateObject("level" + std::to_string(i), parent)->transform();
      t->SetLocalPosition({1.5f + i, -0.25f * i, 3.0f - i});
      t->SetLocalRotation(Quaternion::Euler({17.0f + 9 * i, -31.0f * i, 5.0f + i}));
      t->SetLocalScale({1.0f + 0.5f * i, 0.75f, 2.0f - 0.25f * i});
      chain_.push_back(t);
      parent = t;
    }
  }

  std::vector<Transform*> chain_;
};

// Positions and turns feed the physics and the townsfolk's seeded choices, so
// the world values must be the very floats that composing one level at a time gives.
TEST_F(TransformPoseTest, WorldValuesAreExactlyTheLevelByLevelComposition) {
  Vector3 position = chain_[0]->localPosition();
  Quaternion rotation = chain_[0]->localRotation();
  Vector3 scale = chain_[0]->localScale();
  const Vector3 probe{0.3f, -2.0f, 7.5f};
  for (std::size_t i = 0; i < chain_.size(); ++i) {
    SCOPED_TRACE(i);
    const Transform* t = chain_[i];
    if (i > 0) {
      position = position + rotation * Vector3::Scale(scale, t->localPosition());
      rotation = (rotation * t->localRotation()).Normalized();
      scale = Vector3::Scale(scale, t->localScale());
    }
    const Vector3 point = position + rotation * Vector3::Scale(scale, probe);
    EXPECT_EQ(t->position(), position);
    EXPECT_EQ(t->rotation(), rotation);
    EXPECT_EQ(t->lossyScale(), scale);
    EXPECT_EQ(t->TransformPoint(probe), point);
    const Vector3 back = Quaternion::Inverse(rotation) * (point - position);
    EXPECT_EQ(t->InverseTransformPoint(point), Vector3(back.x / scale.x, back.y / scale.y, back.z / scale.z));
  }
}

}  // namespace
