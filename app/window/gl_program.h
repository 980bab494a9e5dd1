// A linked GLSL program (OpenGL 3.3 core) and its uniforms by name.
#pragma once

#include <GL/glew.h>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace app {

class GlProgram {
public:
    // Throws WindowError with the compiler's log when a stage does not compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

    // Set on the program in use.
    static void set(GLint at, int v) { glUniform1i(at, v); }
    static void set(GLint at, float v) { glUniform1f(at, v); }
    static void set(GLint at, const glm::vec2& v) { glUniform2f(at, v.x, v.y); }
    static void set(GLint at, const glm::vec3& v) { glUniform3f(at, v.x, v.y, v.z); }
    static void set(GLint at, const glm::vec4& v) { glUniform4f(at, v.x, v.y, v.z, v.w); }
    static void set(GLint at, const glm::mat3& m);
    static void set(GLint at, const glm::mat4& m);

private:
    GLuint program_ = 0;
};

}  // namespace app
