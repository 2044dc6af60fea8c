/*
 * Draws a world's meshes with plain instanced GL calls, as a baseline to time the engine's
 * renderer against. The constructor builds the program, then takes one snapshot of the camera and
 * the renderers its mask lets through, grouped by mesh content. Draw issues one call per group
 * from that snapshot and does not look at the world again, so later moves do not show. A GL
 * context must be current from construction to destruction.
 */
#include "bench/common/HandInstancedDraw.h"

#include <cstdint>
#include <cstring>

#include <benchmark/benchmark.h>

#include "bench/common/PairedRatio.h"
#include "engine/loop/Engine.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Matrix4.h"

namespace {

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

template <typename T>
void Append(std::string& bytes, const std::vector<T>& values) {
  bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

}  // namespace

// A failed build returns with no program and no groups; Draw must not be called then, as it uses
// program_ unchecked.
HandInstancedDraw::HandInstancedDraw(const engine::World& world, const engine::Camera& camera) {
  program_ = engine::GlProgram::Build(kVertexShader, kFragmentShader, problem_);
  if (!program_) return;
  const engine::Matrix4 viewProjection = engine::Matrix4::ViewProjection(camera);
  viewProjection_.assign(viewProjection.m.begin(), viewProjection.m.end());
  for (const engine::MeshRenderer* renderer : world.FindAll<engine::MeshRenderer>()) {
    if (!renderer->enabled() || !renderer->mesh() || renderer->mesh()->indices.empty()) continue;
    // Only the layer is tested, not the view frustum. The & 31 keeps the shift within 32 bits:
    // layer 3 tests mask value 8.
    if ((camera.cullingMask & (1 << (renderer->gameObject()->layer() & 31))) == 0) continue;
    const engine::Transform* t = renderer->transform();
    const engine::Matrix4 model = engine::Matrix4::FromPose(t->position(), t->rotation(), t->lossyScale());
    const engine::Color c = renderer->DrawColor();
    std::vector<float>& instances = GroupOf(*renderer->mesh()).instances;
    // Twenty floats an instance, the matrix's 16 then the colour's 4, in the order the vertex
    // attributes read them.
    instances.insert(instances.end(), model.m.begin(), model.m.end());
    instances.insert(instances.end(), {c.r, c.g, c.b, c.a});
  }
}

HandInstancedDraw::~HandInstancedDraw() {
  for (auto& [bytes, group] : groups_) {
    glDeleteBuffers(3, group.buffers);
    glDeleteVertexArrays(1, &group.vertexArray);
  }
}

// The key is the mesh's content, not its address, so separate meshes with equal vertices, normals
// and indices share one group and one draw call. Only the first creates GL objects.
HandInstancedDraw::Group& HandInstancedDraw::GroupOf(const engine::Mesh& mesh) {
  std::string bytes;
  Append(bytes, mesh.vertices);
  Append(bytes, mesh.normals);
  Append(bytes, mesh.indices);
  auto [it, added] = groups_.try_emplace(std::move(bytes));
  Group& group = it->second;
  if (!added) return group;
  std::vector<float> vertices;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Vertices beyond the last normal get the up vector, since the interleaved buffer needs six
    // floats for each.
    const engine::Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : engine::Vector3::Up();
    vertices.insert(vertices.end(), {mesh.vertices[i].x, mesh.vertices[i].y, mesh.vertices[i].z, n.x, n.y, n.z});
  }
  group.indexCount = static_cast<GLsizei>(mesh.indices.size());
  glGenVertexArrays(1, &group.vertexArray);
  glGenBuffers(3, group.buffers);
  glBindVertexArray(group.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, group.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  for (GLuint a = 0; a < 2; ++a) {
    glEnableVertexAttribArray(a);
    // The pointer keeps the array buffer bound at this moment, so buffers[0] must still be bound.
    // Normals start 12 bytes into each 24-byte vertex.
    glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(a * 3 * sizeof(float)));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, group.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, group.buffers[2]);
  for (GLuint column = 0; column < 5; ++column) {
    glEnableVertexAttribArray(2 + column);
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, 20 * sizeof(float),
                          reinterpret_cast<const void*>(column * 4 * sizeof(float)));
    // Divisor 1 advances these attributes once per instance instead of per vertex. The colour,
    // column 4, starts at byte 64 of 80.
    glVertexAttribDivisor(2 + column, 1);
  }
  glBindVertexArray(0);
  return group;
}

void HandInstancedDraw::Draw(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.19f, 0.3f, 0.47f, 1.0f);
  // Depth writes must be on before glClear, which otherwise leaves the depth buffer as it was.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  program_->Use();
  glUniformMatrix4fv(program_->Uniform("viewProjection"), 1, GL_FALSE, viewProjection_.data());
  for (auto& [bytes, group] : groups_) {
    glBindVertexArray(group.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, group.buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(group.instances.size() * sizeof(float)),
                 group.instances.data(), GL_STREAM_DRAW);
    // Three renderers of one mesh hold 60 floats, so 60 / 20 draws three instances.
    glDrawElementsInstanced(GL_TRIANGLES, group.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(group.instances.size() / 20));
  }
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  // Waits for the GPU, so the time measured covers the drawing and not just the queuing of
  // commands.
  glFinish();
}

int HandInstancedDraw::CompareWithEngine(benchmark::State& state, engine::Engine& engine, const engine::Camera& camera,
                                         int width, int height) {
  HandInstancedDraw baseline(engine.world(), camera);
  if (!baseline.problem().empty()) {
    state.SkipWithError(baseline.problem().c_str());
    return 0;
  }
  auto& renderer = engine.System<engine::GlRenderer>();
  PairedRatio::Alternate(
      state, 10,
      [&] {
        // Calls the renderer's hook directly, without stepping the engine, so no game update is
        // timed; glFinish matches the one ending Draw.
        renderer.OnAfterLateUpdate();
        glFinish();
      },
      [&] { baseline.Draw(width, height); });
  return baseline.groups();
}
