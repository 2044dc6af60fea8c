#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A linked vertex and fragment shader. The sources are shader bodies in the
// language common to GLSL ES 3.00 and desktop GLSL 3.30; the version line
// that suits the current context is put in front.
class GlProgram {
 public:
  // None, with the compiler's or linker's reason, when the shaders do not
  // build.
  static std::unique_ptr<GlProgram> Build(std::string_view vertex, std::string_view fragment, std::string& problem);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  explicit GlProgram(GLuint id) : id_(id) {}

  GLuint id_;
};

}  // namespace engine
