#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/GlFog.h"

namespace engine {

class Camera;
class GlProgram;
class Mesh;
class Renderer;
class Transform;
class World;

// Draws the mesh renderers a camera sees, and each part of the skinned bodies:
// meshes that hold the same triangles go in one instanced draw, each instance
// in its renderer's colour (a body part in its slot's),
// under one sun, the ambient light and a fog that fades into the sky.
class GlMeshPainter {
 public:
  // None, with the reason, when its shaders do not build.
  static std::unique_ptr<GlMeshPainter> Create(std::string& problem);
  ~GlMeshPainter();
  GlMeshPainter(const GlMeshPainter&) = delete;
  GlMeshPainter& operator=(const GlMeshPainter&) = delete;

  // Gives the number of draws it took.
  int Draw(const World& world, const Camera& camera, const GlFog& fog);

 private:
  struct Instance {
    float model[16];
    float color[4];
  };
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::vector<Instance> instances;  // this frame's
  };
  // What a mesh of a renderer was found to be. A freed mesh's address can
  // come back for another, so the entry holds only while its mesh lives.
  struct Known {
    std::weak_ptr<const Mesh> mesh;
    GpuMesh* gpu = nullptr;  // none for a mesh that cannot be drawn
    bool seen = false;
  };

  explicit GlMeshPainter(std::unique_ptr<GlProgram> program);
  static bool Shows(const Renderer& renderer, const Camera& camera);
  // One instance of mesh for this frame, placed by transform, in color.
  void Add(const std::shared_ptr<const Mesh>& mesh, const Transform& transform, Color color);
  GpuMesh* Find(const std::shared_ptr<const Mesh>& mesh);
  GpuMesh* Upload(const Mesh& mesh);
  void Forget();

  std::unique_ptr<GlProgram> program_;
  GLuint instanceBuffer_ = 0;
  std::unordered_map<const Mesh*, Known> known_;
  // By their triangles, so that builders need not share meshes to be drawn together.
  std::unordered_map<std::uint64_t, GpuMesh*> byContent_;
  std::vector<std::unique_ptr<GpuMesh>> meshes_;  // in upload order, the order they are drawn
};

}  // namespace engine
