/*
 * Collects one instance for each visible mesh or body part, then draws the instances of equal
 * meshes together. Add resolves a mesh through Find, which looks it up by address and falls back
 * on Upload, which looks it up by content and creates GPU buffers only for content it has not met.
 * Draw gathers first, lets Forget drop the addresses not met this frame, and then draws and
 * empties each instance list. One instance buffer serves all meshes and is refilled before each
 * draw.
 */
#include "engine/render/gl/GlMeshPainter.h"

#include <cstddef>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/Matrix4.h"

namespace engine {

namespace {
// Locations 0 to 2 advance by vertex, 3 to 7 by instance; model0 to model3 are the matrix's
// columns. On a model scaled by 2 along x, a normal's x is divided by 4 and multiplied by 2, so it
// ends at half, as a stretched surface needs.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 model0;
layout(location = 4) in vec4 model1;
layout(location = 5) in vec4 model2;
layout(location = 6) in vec4 model3;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
uniform vec3 eye;
out vec3 worldNormal;
out vec4 surface;
out float distance;
void main() {
  mat4 model = mat4(model0, model1, model2, model3);
  vec4 world = model * vec4(position, 1.0);
  // The model is a rotation of a scale: dividing by the squared scale turns normals with the surface.
  mat3 axes = mat3(model);
  vec3 squared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  worldNormal = axes * (normal / squared);
  surface = colour * tint;
  distance = length(world.xyz - eye);
  gl_Position = viewProjection * world;
}
)";

// The normal is normalized again because interpolation between vertices shortens it. Besides the
// ambient light, a surface facing up gets 0.3, one facing sideways 0.15 and one facing down
// nothing; the sun adds up to 0.6.
constexpr const char* kFragmentShader = R"(
in vec3 worldNormal;
in vec4 surface;
in float distance;
uniform vec3 towardsSun;
uniform vec3 ambient;
uniform vec3 fogColour;
uniform vec2 fogRange;
out vec4 fragColor;
void main() {
  vec3 n = normalize(worldNormal);
  float sun = max(dot(n, towardsSun), 0.0);
  vec3 light = ambient + vec3(0.3) * (0.5 + 0.5 * n.y) + vec3(0.6) * sun;
  float fog = clamp((distance - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
  fragColor = vec4(mix(surface.rgb * light, fogColour, fog), 1.0);
}
)";

// Of unit length, so that its dot product with the normal is the cosine of the angle between them.
const Vector3 kTowardsSun = Vector3{0.35f, 0.85f, -0.4f}.Normalized();

// First of five locations in a row, 3 to 7, filled from Instance; it must match the layout in the
// vertex shader.
constexpr GLuint kInstanceAttribute = 3;

// Runs over the bytes of the four arrays in turn, so separate meshes with the same contents get
// the same hash.
std::uint64_t ContentHash(const Mesh& mesh) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  const auto add = [&hash](const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  add(mesh.vertices.data(), mesh.vertices.size() * sizeof(Vector3));
  add(mesh.normals.data(), mesh.normals.size() * sizeof(Vector3));
  add(mesh.colors.data(), mesh.colors.size() * sizeof(Color));
  add(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
  return hash;
}

// Indices must come in threes and stay below the vertex count, since the GPU would otherwise read
// outside the vertex buffer. A mesh without indices fails too.
bool Drawable(const Mesh& mesh) {
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
  for (const std::uint32_t index : mesh.indices)
    if (index >= mesh.vertices.size()) return false;
  return true;
}
}  // namespace

std::unique_ptr<GlMeshPainter> GlMeshPainter::Create(std::string& problem) {
  std::unique_ptr<GlProgram> program = GlProgram::Build(kVertexShader, kFragmentShader, problem);
  if (!program) return nullptr;
  return std::unique_ptr<GlMeshPainter>(new GlMeshPainter(std::move(program)));
}

// The instance buffer has to exist before the first Upload, which ties it to each mesh's vertex
// array.
GlMeshPainter::GlMeshPainter(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
  glGenBuffers(1, &instanceBuffer_);
}

GlMeshPainter::~GlMeshPainter() {
  for (const auto& mesh : meshes_) {
    glDeleteVertexArrays(1, &mesh->vertexArray);
    glDeleteBuffers(1, &mesh->vertexBuffer);
    glDeleteBuffers(1, &mesh->indexBuffer);
  }
  glDeleteBuffers(1, &instanceBuffer_);
}

int GlMeshPainter::Draw(const World& world, const Camera& camera, const GlFog& fog) {
  for (MeshRenderer* renderer : world.FindAll<MeshRenderer>()) {
    if (Shows(*renderer, camera) && renderer->mesh())
      Add(renderer->sharedMesh(), *renderer->transform(), renderer->DrawColor());
  }
  // All parts of a body share its transform; the slot number picks the colour, and empty slots are
  // passed over.
  for (SkinnedMeshRenderer* body : world.FindAll<SkinnedMeshRenderer>()) {
    if (!Shows(*body, camera)) continue;
    const auto& parts = body->partMeshes();
    for (std::size_t slot = 0; slot < parts.size(); ++slot)
      if (parts[slot]) Add(parts[slot], *body->transform(), body->SlotColor(slot));
  }
  // Has to come after the gathering, which marks the meshes in use. The GPU meshes stay, so the
  // instances just gathered are not lost.
  Forget();

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  program_->Use();
  const Matrix4 viewProjection = Matrix4::ViewProjection(camera);
  glUniformMatrix4fv(program_->Uniform("viewProjection"), 1, GL_FALSE, viewProjection.m.data());
  const Vector3 eye = camera.transform()->position();
  glUniform3f(program_->Uniform("eye"), eye.x, eye.y, eye.z);
  glUniform3f(program_->Uniform("towardsSun"), kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
  const Color ambient = RenderSettings::ambientLight();
  glUniform3f(program_->Uniform("ambient"), ambient.r, ambient.g, ambient.b);
  glUniform3f(program_->Uniform("fogColour"), fog.color.r, fog.color.g, fog.color.b);
  glUniform2f(program_->Uniform("fogRange"), fog.start, fog.end);
  // One binding lasts for the whole loop, because the array buffer binding is not part of a vertex
  // array's state.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  int draws = 0;
  for (const auto& mesh : meshes_) {
    // Uploaded in an earlier frame but not shown in this one.
    if (mesh->instances.empty()) continue;
    ++draws;
    // Replaces the buffer's contents for each mesh. Draws already issued keep the data they were
    // given, and the vertex arrays refer to the buffer by name, so they stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->instances.size() * sizeof(Instance)),
                 mesh->instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(mesh->vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(mesh->instances.size()));
    mesh->instances.clear();
  }
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  return draws;
}

bool GlMeshPainter::Shows(const Renderer& renderer, const Camera& camera) {
  return renderer.enabled() && (camera.cullingMask & (1 << (renderer.gameObject()->layer() & 31))) != 0;
}

void GlMeshPainter::Add(const std::shared_ptr<const Mesh>& mesh, const Transform& transform, Color color) {
  GpuMesh* gpu = Find(mesh);
  if (!gpu) return;
  Instance instance{};
  const Matrix4 model = Matrix4::FromPose(transform.position(), transform.rotation(), transform.lossyScale());
  std::memcpy(instance.model, model.m.data(), sizeof(instance.model));
  const float rgba[4] = {color.r, color.g, color.b, color.a};
  std::memcpy(instance.color, rgba, sizeof(rgba));
  gpu->instances.push_back(instance);
}

// Hashing is left to the first meeting with an address, or to one whose earlier mesh has been
// freed; otherwise the stored answer is returned, null for a mesh that cannot be drawn.
GlMeshPainter::GpuMesh* GlMeshPainter::Find(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, added] = known_.try_emplace(mesh.get());
  Known& known = it->second;
  if (added || known.mesh.expired()) known = {mesh, Upload(*mesh), false};
  known.seen = true;
  return known.gpu;
}

// Meshes not drawn this frame may be freed; their addresses are forgotten.
void GlMeshPainter::Forget() {
  // Only the address entries go. A mesh that comes back is hashed again but finds its buffers
  // through byContent_.
  std::erase_if(known_, [](const auto& entry) { return !entry.second.seen; });
  for (auto& [mesh, known] : known_) known.seen = false;
}

GlMeshPainter::GpuMesh* GlMeshPainter::Upload(const Mesh& mesh) {
  const std::uint64_t hash = ContentHash(mesh);
  // Null is a stored answer too, so a mesh that cannot be drawn is warned about once, not each
  // frame.
  if (const auto it = byContent_.find(hash); it != byContent_.end()) return it->second;
  if (!Drawable(mesh)) {
    Log::WarningF("GlMeshPainter: a mesh of {0} vertices has triangles that do not fit them; not drawn",
                  mesh.vertexCount());
    byContent_[hash] = nullptr;
    return nullptr;
  }
  std::vector<float> vertices;
  vertices.reserve(mesh.vertices.size() * 10);
  // Vertices beyond the end of the normals or colours get an upward normal or white.
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector3 p = mesh.vertices[i];
    const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::Up();
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
  }
  auto gpu = std::make_unique<GpuMesh>();
  gpu->indexCount = static_cast<GLsizei>(mesh.indices.size());
  glGenVertexArrays(1, &gpu->vertexArray);
  glGenBuffers(1, &gpu->vertexBuffer);
  glGenBuffers(1, &gpu->indexBuffer);
  glBindVertexArray(gpu->vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  // Offsets count floats within a vertex of ten: position at 0, normal at 3, colour at 6.
  const auto vertexAttribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, 10 * sizeof(float),
                          reinterpret_cast<const void*>(offset * sizeof(float)));
  };
  vertexAttribute(0, 3, 0);
  vertexAttribute(1, 3, 3);
  vertexAttribute(2, 4, 6);
  // This binding is recorded in the vertex array, so it must be made while that is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // The pointers set below must read from the instance buffer rather than the mesh's own vertices.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Four matrix columns, then the colour as column 4, at byte 4 * 4 * 4 = 64 of the Instance.
  for (GLuint column = 0; column < 5; ++column) {
    const GLuint index = kInstanceAttribute + column;
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(column * 4 * sizeof(float)));
    glVertexAttribDivisor(index, 1);
  }
  glBindVertexArray(0);
  // Taken before the move; the object stays in place when meshes_ grows, so byContent_ and known_
  // can hold plain pointers.
  GpuMesh* kept = gpu.get();
  meshes_.push_back(std::move(gpu));
  byContent_[hash] = kept;
  return kept;
}

}  // namespace engine
