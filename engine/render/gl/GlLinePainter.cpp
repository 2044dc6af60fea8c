#include "engine/render/gl/GlLinePainter.h"

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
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

constexpr int kFloatsPerVertex = 7;
}  // namespace

std::unique_ptr<GlLinePainter> GlLinePainter::Create(std::string& problem) {
  std::unique_ptr<GlProgram> program = GlProgram::Build(kVertexShader, kFragmentShader, problem);
  if (!program) return nullptr;
  return std::unique_ptr<GlLinePainter>(new GlLinePainter(std::move(program)));
}

GlLinePainter::GlLinePainter(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glBindVertexArray(0);
}

GlLinePainter::~GlLinePainter() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlLinePainter::Draw(const World& world, const Camera& camera, const GlFog& fog) {
  vertices_.clear();
  for (const LineRenderer* line : world.FindAll<LineRenderer>())
    if (line->enabled() && line->positionCount() >= 2 &&
        (camera.cullingMask & (1 << (line->gameObject()->layer() & 31))) != 0)
      AddRibbon(*line, camera);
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
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

void GlLinePainter::AddRibbon(const LineRenderer& line, const Camera& camera) {
  const Transform* transform = line.transform();
  std::vector<Vector3> points;
  for (const Vector3 point : line.positions())
    points.push_back(line.useWorldSpace() ? point : transform->TransformPoint(point));
  const Color color = line.DrawColor();
  const Vector3 eye = camera.transform()->position();
  const float last = static_cast<float>(points.size() - 1);
  const auto widthAt = [&](std::size_t i) {
    return line.startWidth() + (line.endWidth() - line.startWidth()) * (static_cast<float>(i) / last);
  };
  const auto add = [&](Vector3 p) {
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z, color.r, color.g, color.b, color.a});
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 from = points[i];
    const Vector3 to = points[i + 1];
    // Across the segment and square to the way the camera looks at it.
    const Vector3 side = Vector3::Cross(to - from, eye - (from + to) * 0.5f).Normalized();
    if (side.SqrMagnitude() == 0.0f) continue;
    const Vector3 a = from - side * (widthAt(i) * 0.5f);
    const Vector3 b = from + side * (widthAt(i) * 0.5f);
    const Vector3 c = to + side * (widthAt(i + 1) * 0.5f);
    const Vector3 d = to - side * (widthAt(i + 1) * 0.5f);
    for (const Vector3 corner : {a, b, c, a, c, d}) add(corner);
  }
}

}  // namespace engine
