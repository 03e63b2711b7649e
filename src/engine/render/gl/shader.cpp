/*
 * Compiles shader files into programs, one for each variant asked for, and sets their uniforms.
 * Shader::Use turns the variant's bits into defines, puts the shared "view" source in front and
 * keeps the Program it builds. Both stages are compiled from the same text and told apart by
 * VERTEX and VARYING.
 */
#include "engine/render/gl/shader.h"

#include <stdexcept>

#include "engine/core/assets.h"

namespace engine::gl {

namespace {

void AttachStage(GLuint program, GLenum stage, const std::string& name, const std::string& body) {
    // The version must be the very first line, so the defines can only follow it.
    const std::string source =
        std::string("#version 300 es\nprecision highp float;\n") +
        (stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n") + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader lives on while it is attached, so its status can still be read below.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[2048] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw std::runtime_error("Shader '" + name + "' does not compile: " + message);
}

std::string ReadShader(const std::string& name) { return Assets::Read("shaders/" + name + ".glsl"); }

}  // namespace

Program::Program(const std::string& name, const std::string& defines, const std::string& source)
    : _program(glCreateProgram()) {
    AttachStage(_program, GL_VERTEX_SHADER, name, defines + source);
    AttachStage(_program, GL_FRAGMENT_SHADER, name, defines + source);
    glLinkProgram(_program);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[2048] = {};
        glGetProgramInfoLog(_program, sizeof message, nullptr, message);
        throw std::runtime_error("Shader '" + name + "' does not link: " + message);
    }

    // glUniform1i writes to the program in use, so this has to come first.
    Use();
    glUniform1i(Location("uTexture"), kTextureUnit);
    glUniform1i(Location("uShadowMap"), kShadowUnit);
    if (const GLuint block = glGetUniformBlockIndex(_program, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(_program, block, kViewBinding);
}

// A missing uniform is remembered too, as -1, which the glUniform calls ignore.
GLint Program::Location(const char* uniform) {
    for (const auto& [name, location] : _locations) {
        if (name == uniform) return location;
    }
    return _locations.emplace_back(uniform, glGetUniformLocation(_program, uniform)).second;
}

Shader::Shader(std::string name, std::vector<std::string> options)
    : _name(std::move(name)), _options(std::move(options)) {}

Program& Shader::Use(unsigned variant) {
    auto found = _variants.find(variant);
    if (found == _variants.end()) {
        std::string defines;
        for (size_t bit = 0; bit < _options.size(); ++bit) {
            // With three options, variant 5 defines the first and the third.
            if (variant >> bit & 1) defines += "#define " + _options[bit] + "\n";
        }
        // If compiling throws, nothing is stored and the next use tries again. The #line makes
        // messages count lines from the shader's own file.
        found =
            _variants.try_emplace(variant, _name, defines, ReadShader("view") + "#line 1\n" + ReadShader(_name)).first;
    }
    found->second.Use();
    return found->second;
}

}  // namespace engine::gl
