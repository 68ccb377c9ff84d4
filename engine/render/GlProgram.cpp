/*
 * Compiles a vertex and a fragment shader, links them with fixed attribute slots and serves
 * uniform uploads by name. Build must succeed first, and Use must come before any Set, because the
 * uploads go to the program in use while the locations come from this one. Locations are looked up
 * once and then kept.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace engine {
namespace {

GLuint Compile(GLenum type, const std::string& source, const std::string& name) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length counts the terminator; at least one zeroed byte keeps the text valid
        // when there is no log.
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Debug::LogError("Shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const std::string& name, const std::string& vs, const std::string& fs) {
    // The version directive has to come first in GLSL, so the sources passed in must not carry
    // their own.
    const std::string header = "#version 330 core\n";
    GLuint v = Compile(GL_VERTEX_SHADER, header + vs, name);
    GLuint f = Compile(GL_FRAGMENT_SHADER, header + fs, name);
    // Both stages are compiled before this test, so errors in both get logged in one run. The
    // stage that did compile is freed here.
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    program_ = glCreateProgram();
    // Slots take effect at link time, so they must be bound before it. Slots 0 to 3 match the
    // vertex layout in GpuCache; naming an attribute the shader lacks is harmless.
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aNormal");
    glBindAttribLocation(program_, 2, "aColor");
    glBindAttribLocation(program_, 3, "aUV");
    glBindAttribLocation(program_, 4, "aBones");
    glBindAttribLocation(program_, 5, "aWeights");
    glAttachShader(program_, v);
    glAttachShader(program_, f);
    glLinkProgram(program_);
    // While attached, the shaders are only marked for deletion; they go when the program is
    // deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Debug::LogError("Shader " + name + " (link): " + log);
        glDeleteProgram(program_);
        // Back to 0 so the destructor does not delete the program again.
        program_ = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Location(const char* u) {
    auto it = locations_.find(u);
    if (it != locations_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, u);
    // A missing uniform is cached too, as -1, which the glUniform calls silently ignore.
    locations_.emplace(u, loc);
    return loc;
}

void GlProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void GlProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void GlProgram::Set(const char* u, float x, float y) { glUniform2f(Location(u), x, y); }
void GlProgram::Set(const char* u, float x, float y, float z) { glUniform3f(Location(u), x, y, z); }
void GlProgram::Set(const char* u, float x, float y, float z, float w) { glUniform4f(Location(u), x, y, z, w); }
// GL_FALSE means no transpose: the 16 floats are taken column by column.
void GlProgram::SetMatrix(const char* u, const float* m) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, m); }
void GlProgram::SetMatrices(const char* u, const float* m, int count) {
    glUniformMatrix4fv(Location(u), count, GL_FALSE, m);
}

}  // namespace engine
