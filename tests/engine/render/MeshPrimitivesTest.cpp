// Generated shapes as a window will draw them: sized, closed, lit from outside.
#include "engine/render/MeshPrimitives.h"

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Mesh;
using engine::MeshPrimitives;
using engine::PrimitiveType;
using engine::Vector3;

struct ShapeCase {
  const char* name;
  PrimitiveType type;
  Vector3 size;
  Vector3 expectedBounds;  // capsules are never shorter than they are wide
  int vertices;
  int triangles;
  bool closed;
};
// GoogleTest finds this by argument lookup and prints the name in failures in place of the
// struct's raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }

// Round shapes are rings of vertices around the y axis, the seam doubled.
constexpr int kAround = MeshPrimitives::kSegments;
constexpr int kColumns = kAround + 1;
// A sphere has one row of vertices more than it has rings, as both poles count. With 8 rings and
// 16 segments that makes 9 * 17 = 153 vertices.
constexpr int kSphereVertices = (MeshPrimitives::kRings + 1) * kColumns;
// The band at each pole has one triangle per segment and the others have two. With 8 rings and 16
// segments that makes 2 * 7 * 16 = 224.
constexpr int kSphereTriangles = 2 * (MeshPrimitives::kRings - 1) * kAround;
// A capsule has one row more than a sphere, which adds one band of two triangles per segment for
// the straight side.
constexpr int kCapsuleVertices = (MeshPrimitives::kRings + 2) * kColumns;
constexpr int kCapsuleTriangles = 2 * MeshPrimitives::kRings * kAround;

using enum PrimitiveType;
// Corners are not shared between faces that need different normals, so a box has 6 * 4 = 24
// vertices, not 8. In the last row the height of 0.5 is raised to the width of 1, which leaves no
// straight side and so the counts of a sphere.
const ShapeCase kShapes[] = {
    {"Box", Box, {2, 3, 4}, {2, 3, 4}, 24, 12, true},
    {"Plane", Plane, {10, 0, 6}, {10, 0, 6}, 4, 2, false},
    {"Cylinder", Cylinder, {1, 2, 1}, {1, 2, 1}, 6 * kColumns, 4 * kAround, true},
    {"FlatCylinder", Cylinder, {3, 0.2f, 2}, {3, 0.2f, 2}, 6 * kColumns, 4 * kAround, true},
    {"Cone", Cone, {1, 1.5f, 1}, {1, 1.5f, 1}, 4 * kColumns, 2 * kAround, true},
    {"Sphere", Sphere, {1, 1, 1}, {1, 1, 1}, kSphereVertices, kSphereTriangles, true},
    {"Ellipsoid", Sphere, {2, 1, 0.5f}, {2, 1, 0.5f}, kSphereVertices, kSphereTriangles, true},
    {"Capsule", Capsule, {0.6f, 1.8f, 0.6f}, {0.6f, 1.8f, 0.6f}, kCapsuleVertices, kCapsuleTriangles, true},
    {"WideCapsule", Capsule, {1, 1.8f, 0.5f}, {1, 1.8f, 0.5f}, kCapsuleVertices, kCapsuleTriangles, true},
    {"CapsuleAsShortAsWide", Capsule, {1, 0.5f, 1}, {1, 1, 1}, kSphereVertices, kSphereTriangles, true},
};

// A position rounded to a grid fine enough for these sizes, so seams and
// shared corners compare equal.
std::tuple<long, long, long> Key(Vector3 p) {
  // The grid step is 0.0001: 0.3 becomes 3000 whatever its last float digits are, and minus zero
  // equals zero.
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

class MeshPrimitivesTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used in
  // this initializer.
  Mesh mesh = MeshPrimitives::Create(GetParam().type, GetParam().size);
};

TEST_P(MeshPrimitivesTest, FillsTheAskedBoxWithTheCountsOfItsShape) {
  const engine::Bounds bounds = mesh.bounds();
  const Vector3 expected = GetParam().expectedBounds;
  EXPECT_NEAR(bounds.size.x, expected.x, 1e-4f);
  EXPECT_NEAR(bounds.size.y, expected.y, 1e-4f);
  EXPECT_NEAR(bounds.size.z, expected.z, 1e-4f);
  // The shape must be centred on the origin. The normals test relies on this when it takes a
  // vertex's position as the direction outwards.
  EXPECT_NEAR(bounds.center.Magnitude(), 0.0f, 1e-4f);
  EXPECT_EQ(mesh.vertexCount(), GetParam().vertices);
  EXPECT_EQ(mesh.triangleCount(), GetParam().triangles);
  EXPECT_EQ(mesh.normals.size(), mesh.vertices.size());
  ASSERT_EQ(mesh.colors.size(), mesh.vertices.size());
  for (const engine::Color& color : mesh.colors) EXPECT_EQ(color, engine::Color::White());
  for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
}

TEST_P(MeshPrimitivesTest, NormalsAreUnitLengthAndPointOutwards) {
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    SCOPED_TRACE("vertex " + std::to_string(i));
    EXPECT_NEAR(mesh.normals[i].Magnitude(), 1.0f, 1e-4f);
    // A plane's vertices lie at height 0, at right angles to its normal, so their positions would
    // give a dot product of 0; up is used instead.
    const Vector3 out = GetParam().type == PrimitiveType::Plane ? Vector3::Up() : mesh.vertices[i];
    EXPECT_GT(Vector3::Dot(mesh.normals[i], out), 0.0f);
  }
}

// Edges are counted with their direction. On a closed surface with one winding, two neighbours
// walk their shared edge in opposite ways, one from P to Q and the other from Q to P, so each
// direction occurs once and has its reverse.
TEST_P(MeshPrimitivesTest, EveryTriangleFacesOutAndTheSurfaceIsClosed) {
  std::map<std::tuple<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
  for (int t = 0; t < mesh.triangleCount(); ++t) {
    SCOPED_TRACE("triangle " + std::to_string(t));
    const std::uint32_t* corner = &mesh.indices[static_cast<std::size_t>(t) * 3];
    const Vector3 a = mesh.vertices[corner[0]], b = mesh.vertices[corner[1]], c = mesh.vertices[corner[2]];
    const Vector3 face = Vector3::Cross(b - a, c - a);
    ASSERT_GT(face.Magnitude(), 1e-7f) << "no triangle without area";
    // On round shapes the corner normals differ from the face's own, so their sum serves as the
    // side the triangle should face.
    const Vector3 lit = mesh.normals[corner[0]] + mesh.normals[corner[1]] + mesh.normals[corner[2]];
    EXPECT_GT(Vector3::Dot(face, lit), 0.0f) << "wound against its normals";
    // Corners are matched by place, not by index, because seams and sharp edges hold several
    // vertices at one spot.
    for (int k = 0; k < 3; ++k) ++edges[{Key(mesh.vertices[corner[k]]), Key(mesh.vertices[corner[(k + 1) % 3]])}];
  }
  // A plane's outer edges have no neighbour, so the pairing check would fail there.
  if (!GetParam().closed) return;
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << "an edge walked twice the same way";
    const auto back = edges.find({std::get<1>(edge), std::get<0>(edge)});
    EXPECT_TRUE(back != edges.end() && back->second == count) << "an edge with no neighbour walking it back";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshPrimitivesTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// The NaN case matters because NaN compares false with everything: a check for "zero or less"
// alone would let it through.
TEST(MeshPrimitivesSizeTest, ASideOfZeroOrLessGivesAnEmptyMeshWithAWarning) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  };
  const Case cases[] = {{PrimitiveType::Box, {1, 0, 1}},
                        {PrimitiveType::Sphere, {-1, 1, 1}},
                        {PrimitiveType::Plane, {1, 1, 0}},
                        {PrimitiveType::Capsule, {1, std::nanf(""), 1}}};
  for (const Case& c : cases) {
    // A new capture for each case makes the count of one warning belong to that case alone.
    engine::LogCapture log;
    const Mesh mesh = MeshPrimitives::Create(c.type, c.size);
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_EQ(mesh.triangleCount(), 0);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  }
  engine::LogCapture log;
  EXPECT_EQ(MeshPrimitives::Create(PrimitiveType::Plane, {2, 0, 2}).triangleCount(), 2) << "a plane needs no height";
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Mesh().bounds().size, Vector3::Zero());
}

TEST(MeshTest, ColouringReachesEveryVertex) {
  Mesh mesh = MeshPrimitives::Create(PrimitiveType::Cone, {1, 1, 1});
  mesh.SetColor(engine::Color::Red());
  for (const engine::Color& color : mesh.colors) EXPECT_EQ(color, engine::Color::Red());
}

using MeshRendererTest = enginetest::EngineTest;

TEST_F(MeshRendererTest, CopiesOfARendererShareItsMesh) {
  auto* body = world().CreateObject("crate")->AddComponent<engine::MeshRenderer>();
  EXPECT_EQ(body->mesh(), nullptr);
  body->SetMesh(std::make_shared<Mesh>(MeshPrimitives::Create(PrimitiveType::Box, {1, 1, 1})));
  engine::GameObject* copy = world().Instantiate(*body->gameObject());
  // Comparing shared pointers compares addresses, so an equal but separate copy of the mesh would
  // fail.
  EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->mesh(), body->mesh());
}

}  // namespace
