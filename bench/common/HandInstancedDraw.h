#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace benchmark {
class State;
}  // namespace benchmark

namespace engine {
class Camera;
class Engine;
class GlProgram;
class Mesh;
class World;
}  // namespace engine

// The yardstick for the engine's frame draw: the mesh renderers a camera sees,
// grouped by their meshes' triangles and their instance data built once;
// each frame clears, uploads each group's instances and draws each group in
// one instanced call under a plain sun, then waits for the frame.
class HandInstancedDraw {
 public:
  HandInstancedDraw(const engine::World& world, const engine::Camera& camera);
  ~HandInstancedDraw();
  HandInstancedDraw(const HandInstancedDraw&) = delete;
  HandInstancedDraw& operator=(const HandInstancedDraw&) = delete;

  // The engine's frame draw of what camera sees against this one, in
  // alternating pairs on state: the groups drawn, or none (the run skipped)
  // when the shaders did not build.
  static int CompareWithEngine(benchmark::State& state, engine::Engine& engine, const engine::Camera& camera,
                               int width, int height);

  // Empty when the shaders built.
  const std::string& problem() const { return problem_; }
  int groups() const { return static_cast<int>(groups_.size()); }
  void Draw(int width, int height);

 private:
  struct Group {
    GLuint vertexArray = 0;
    GLuint buffers[3] = {};  // vertices, indices, instances
    GLsizei indexCount = 0;
    std::vector<float> instances;  // a model matrix and a colour each
  };
  Group& GroupOf(const engine::Mesh& mesh);

  std::string problem_;
  std::unique_ptr<engine::GlProgram> program_;
  std::vector<float> viewProjection_;
  std::map<std::string, Group> groups_;  // by the mesh's bytes
};
