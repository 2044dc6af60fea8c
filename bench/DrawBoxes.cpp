// The frame draw of 5,000 lit boxes of a few colours through the engine's
// renderer (gathering the mesh renderers, grouping them, uploading their
// instances, one instanced draw) against a hand-written instanced draw of the
// same box and colours whose instance data is built once. Both run in a
// 1280 x 720 window on SDL's offscreen driver and wait for the frame to finish.
#include <GLES3/gl3.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/object/World.h"
#include "engine/platform/SdlFrontEnd.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Matrix4.h"

namespace {

constexpr int kBoxes = 5000;
constexpr int kColumns = 100;
const engine::Color kColors[] = {
    {0.85f, 0.3f, 0.25f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.45f, 0.75f, 0.35f, 1}};

// A window with a camera over a field of boxes, each its own renderer with its own mesh.
struct Field {
  struct Holder {
    std::unique_ptr<engine::SdlFrontEnd> window;
  } holder;  // made before the engine and closed after it
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::vector<std::unique_ptr<engine::Material>> materials;

  Field() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string problem;
    holder.window = engine::SdlFrontEnd::Open(engine, 1280, 720, problem);
    if (!holder.window) return;
    engine::GameObject* eye = engine.world().CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0, 40, -60});
    eye->transform()->LookAt({0, 0, 40});
    for (const engine::Color color : kColors) {
      materials.push_back(std::make_unique<engine::Material>());
      materials.back()->SetColor(color);
    }
    for (int i = 0; i < kBoxes; ++i) {
      engine::GameObject* box = engine.world().CreateObject("box");
      box->transform()->SetPosition(
          {static_cast<float>(i % kColumns - kColumns / 2) * 1.5f, 0.5f, static_cast<float>(i / kColumns) * 1.5f});
      auto* renderer = box->AddComponent<engine::MeshRenderer>();
      renderer->SetMesh(
          std::make_shared<engine::Mesh>(engine::MeshPrimitives::Create(engine::PrimitiveType::Box, {1, 1, 1})));
      renderer->SetSharedMaterial(materials[static_cast<std::size_t>(i) % materials.size()].get());
    }
  }
  bool open() const { return holder.window != nullptr; }
};

void Ours(benchmark::State& state) {
  Field field;
  if (!field.open()) return state.SkipWithError("no window");
  auto& renderer = field.engine.System<engine::GlRenderer>();
  for (auto _ : state) {
    renderer.OnAfterLateUpdate();
    glFinish();
  }
}

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 model0;
layout(location = 3) in vec4 model1;
layout(location = 4) in vec4 model2;
layout(location = 5) in vec4 model3;
layout(location = 6) in vec4 colour;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec4 surface;
void main() {
  mat4 model = mat4(model0, model1, model2, model3);
  worldNormal = mat3(model) * normal;
  surface = colour;
  gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec3 worldNormal;
in vec4 surface;
out vec4 fragColor;
void main() {
  vec3 n = normalize(worldNormal);
  float sun = max(dot(n, normalize(vec3(0.35, 0.85, -0.4))), 0.0);
  fragColor = vec4(surface.rgb * (0.35 + 0.6 * sun), 1.0);
}
)";

void Baseline(benchmark::State& state) {
  Field field;
  if (!field.open()) return state.SkipWithError("no window");
  std::string problem;
  const auto program = engine::GlProgram::Build(kVertexShader, kFragmentShader, problem);
  if (!program) return state.SkipWithError(problem.c_str());
  const engine::Mesh box = engine::MeshPrimitives::Create(engine::PrimitiveType::Box, {1, 1, 1});
  std::vector<float> vertices;
  for (std::size_t i = 0; i < box.vertices.size(); ++i)
    vertices.insert(vertices.end(), {box.vertices[i].x, box.vertices[i].y, box.vertices[i].z, box.normals[i].x,
                                     box.normals[i].y, box.normals[i].z});
  std::vector<float> instances;
  for (const engine::MeshRenderer* renderer : field.engine.world().FindAll<engine::MeshRenderer>()) {
    const engine::Transform* t = renderer->transform();
    const engine::Matrix4 model = engine::Matrix4::FromPose(t->position(), t->rotation(), t->lossyScale());
    const engine::Color c = renderer->DrawColor();
    instances.insert(instances.end(), model.m.begin(), model.m.end());
    instances.insert(instances.end(), {c.r, c.g, c.b, c.a});
  }
  GLuint vertexArray = 0;
  GLuint buffers[3] = {};
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(3, buffers);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  for (GLuint a = 0; a < 2; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(a * 3 * sizeof(float)));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(box.indices.size() * sizeof(std::uint32_t)),
               box.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
  for (GLuint column = 0; column < 5; ++column) {
    glEnableVertexAttribArray(2 + column);
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, 20 * sizeof(float),
                          reinterpret_cast<const void*>(column * 4 * sizeof(float)));
    glVertexAttribDivisor(2 + column, 1);
  }
  const engine::Matrix4 viewProjection = engine::Matrix4::ViewProjection(*engine::Camera::main());
  glViewport(0, 0, 1280, 720);
  for (auto _ : state) {
    glClearColor(0.19f, 0.3f, 0.47f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    program->Use();
    glUniformMatrix4fv(program->Uniform("viewProjection"), 1, GL_FALSE, viewProjection.m.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(box.indices.size()), GL_UNSIGNED_INT, nullptr, kBoxes);
    glFinish();
  }
  glDeleteBuffers(3, buffers);
  glDeleteVertexArrays(1, &vertexArray);
}

}  // namespace

BENCHMARK(Ours)->Name("DrawBoxes5000/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline)->Name("DrawBoxes5000/baseline")->Unit(benchmark::kMillisecond);
