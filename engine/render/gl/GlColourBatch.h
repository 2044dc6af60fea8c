#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/gl/GlFog.h"

namespace engine {

class Camera;
class GlProgram;

// Triangles of flat colour in the world, gathered over a frame and drawn in
// one call behind what stands in front of them, fading into the fog.
class GlColourBatch {
 public:
  // None, with the reason, when its shaders do not build.
  static std::unique_ptr<GlColourBatch> Create(std::string& problem);
  ~GlColourBatch();
  GlColourBatch(const GlColourBatch&) = delete;
  GlColourBatch& operator=(const GlColourBatch&) = delete;

  void Add(Vector3 corner, Color color);
  // Draws what was added and forgets it.
  void Draw(const Camera& camera, const GlFog& fog);

 private:
  explicit GlColourBatch(std::unique_ptr<GlProgram> program);

  std::unique_ptr<GlProgram> program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<float> vertices_;  // position and colour
};

}  // namespace engine
