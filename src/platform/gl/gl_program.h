#pragma once
#include <map>
#include <string>

namespace atelier {

// A linked GLSL program and its uniform locations (looked up once per name). Create, use and destroy with
// the same GL context current.
class GlProgram {
  public:
    // Throws GlError with the driver's log, naming `what`, if a stage fails to compile or link.
    GlProgram(const char* what, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned int id() const { return program_; }
    void use() const;
    // -1 for a name the program doesn't use (setting it is then a no-op, as GL does).
    int location(const std::string& name);

    void abandon() { program_ = 0; }

  private:
    unsigned int program_ = 0;
    std::map<std::string, int> locations_;
};

}  // namespace atelier
