#pragma once
#include <string>
#include <unordered_map>

namespace engine {

// A linked vertex + fragment program with cached uniform locations. Needs a
// current GL context for its whole life.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Logs the compiler's message and returns false on failure.
    bool Build(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    void Use() const;
    unsigned id() const { return program_; }
    int Location(const char* uniform);

    void Set(const char* u, int v);
    void Set(const char* u, float v);
    void Set(const char* u, float x, float y);
    void Set(const char* u, float x, float y, float z);
    void Set(const char* u, float x, float y, float z, float w);
    void SetMatrix(const char* u, const float* columnMajor16);
    void SetMatrices(const char* u, const float* columnMajor16s, int count);

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
