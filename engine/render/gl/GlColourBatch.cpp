/*
 * Gathers coloured triangle corners in one float array and sends them to the GPU in a single draw.
 * Create builds the shaders first, so the constructor runs only with a linked program and fixes
 * the vertex layout once. Add appends to the array and Draw uploads and empties it. Corners are
 * read in threes in the order they were added, so callers must add whole triangles.
 */
#include "engine/render/gl/GlColourBatch.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/Matrix4.h"

namespace engine {

namespace {
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
uniform mat4 viewProjection;
uniform vec3 eye;
out vec4 surface;
out float distance;
void main() {
  surface = colour;
  distance = length(position - eye);
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// With the default range of 60 to 260, a point 160 away gets (160 - 60) / 200 = 0.5, an even mix
// of its colour and the fog's.
constexpr const char* kFragmentShader = R"(
in vec4 surface;
in float distance;
uniform vec3 fogColour;
uniform vec2 fogRange;
out vec4 fragColor;
void main() {
  float fog = clamp((distance - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
  fragColor = vec4(mix(surface.rgb, fogColour, fog), 1.0);
}
)";

// Three of position and four of colour: a stride of 28 bytes, with the colour starting at byte 12.
constexpr int kFloatsPerVertex = 7;
}  // namespace

std::unique_ptr<GlColourBatch> GlColourBatch::Create(std::string& problem) {
  std::unique_ptr<GlProgram> program = GlProgram::Build(kVertexShader, kFragmentShader, problem);
  if (!program) return nullptr;
  return std::unique_ptr<GlColourBatch>(new GlColourBatch(std::move(program)));
}

GlColourBatch::GlColourBatch(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  // Must be bound before the attribute pointers are set, as each pointer records the buffer bound
  // at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

GlColourBatch::~GlColourBatch() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlColourBatch::Add(Vector3 corner, Color color) {
  vertices_.insert(vertices_.end(), {corner.x, corner.y, corner.z, color.r, color.g, color.b, color.a});
}

void GlColourBatch::Draw(const Camera& camera, const GlFog& fog) {
  if (vertices_.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  program_->Use();
  const Matrix4 viewProjection = Matrix4::ViewProjection(camera);
  glUniformMatrix4fv(program_->Uniform("viewProjection"), 1, GL_FALSE, viewProjection.m.data());
  const Vector3 eye = camera.transform()->position();
  glUniform3f(program_->Uniform("eye"), eye.x, eye.y, eye.z);
  glUniform3f(program_->Uniform("fogColour"), fog.color.r, fog.color.g, fog.color.b);
  glUniform2f(program_->Uniform("fogRange"), fog.start, fog.end);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
               GL_STREAM_DRAW);
  // Two triangles are 42 floats, and 42 / 7 gives 6 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  // Without this the next frame would draw these triangles again; the vector keeps its capacity.
  vertices_.clear();
}

}  // namespace engine
