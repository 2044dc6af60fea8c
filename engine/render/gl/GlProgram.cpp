/*
 * Compiles a vertex and a fragment shader body, links them and hands over the program, which its
 * destructor deletes. A failing step puts its reason in problem, frees what was made so far and
 * returns null. A GL context must be current throughout.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {
// ES fragment shaders have no default float precision, so the ES header sets one. Without a
// version string the desktop line is used.
const char* VersionLine() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const bool embedded = version && std::strstr(version, "OpenGL ES") != nullptr;
  return embedded ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so that an empty log still reads as an empty string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data())
          : glGetShaderInfoLog(object, length, nullptr, log.data());
  std::string text(log.data());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Gives 0 on failure, which is never the name of a shader.
GLuint Compile(GLenum kind, std::string_view body, std::string& problem) {
  const std::string source = std::string(VersionLine()) + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  problem = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}
}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(std::string_view vertex, std::string_view fragment, std::string& problem) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, problem);
  // Skipped after a vertex failure, so problem keeps the vertex shader's reason.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, problem) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return nullptr;
  }
  const GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Only marks them: attached shaders live until the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    problem = "shader link: " + InfoLog(id, true);
    glDeleteProgram(id);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(id));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace engine
