#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace engine::gl {

/// Owns one OpenGL name.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_name); }
    ~Object() { Delete(1, &_name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds `buffer` and gives it new storage, so that draws still in flight keep the old.
template <typename Container>
void Upload(GLenum target, const Buffer& buffer, const Container& items, GLenum usage = GL_STREAM_DRAW) {
    const std::span all(items);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(all.size_bytes()), all.data(), usage);
}

inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Feeds an attribute from the bound vertex buffer. Whole-number types are read as 0 to 1.
inline void Attribute(GLuint location, GLint components, size_t stride, size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

}  // namespace engine::gl
