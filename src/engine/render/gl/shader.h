#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {

/// Where every shader finds "uTexture", "uShadowMap" and the block "View".
inline constexpr GLuint kTextureUnit = 0;
inline constexpr GLuint kShadowUnit = 1;
inline constexpr GLuint kViewBinding = 0;

/// A linked program. Uniforms go by name; one that the variant lacks is passed over.
class Program {
public:
    /// Throws std::runtime_error with the compiler's message.
    Program(const std::string& name, const std::string& defines, const std::string& source);
    ~Program() { glDeleteProgram(_program); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_program); }
    /// `uniform` must be a string literal: it is remembered by its address.
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, const Vec4& value) { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Location(uniform), 1, false, &value[0].x); }
    void Set(const char* uniform, std::span<const Vec4> values) {
        glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
    }

private:
    GLint Location(const char* uniform);

    GLuint _program;
    std::vector<std::pair<const char*, GLint>> _locations;
};

/// A file of assets/shaders, which holds both stages, and the variants of it that have been asked for.
class Shader {
public:
    /// Bit i of a variant defines `options[i]`.
    explicit Shader(std::string name, std::vector<std::string> options = {});

    /// Compiles the variant on first use.
    Program& Use(unsigned variant = 0);

private:
    std::string _name;
    std::vector<std::string> _options;
    std::map<unsigned, Program> _variants;
};

}  // namespace engine::gl
