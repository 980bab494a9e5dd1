/*
 * Builds a program from two shader sources: each stage is compiled, both are linked, and the
 * driver's log goes into a WindowError if a step fails. A constructor that throws gets no
 * destructor call, so each failure path deletes the GL objects made so far.
 */
#include "app/window/gl_program.h"

#include <glm/gtc/type_ptr.hpp>

#include <string>

#include "app/window/window_error.h"

namespace app {

namespace {

GLuint compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    // The log has to be read before the shader is deleted; a text beyond 2047 characters is cut.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw WindowError(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return;
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    glDeleteProgram(program_);
    throw WindowError(std::string("shader program: ") + log);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

// No transpose is asked for, since glm stores matrices by column as OpenGL expects.
void GlProgram::set(GLint at, const glm::mat3& m) { glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::set(GLint at, const glm::mat4& m) { glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m)); }

}  // namespace app
