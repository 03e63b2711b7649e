#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// Triangles whose vertices are all floats, and are sent anew whenever they change.
class TriangleStream {
public:
    /// The number of floats in each attribute, in the order of their locations.
    explicit TriangleStream(std::initializer_list<int> attributes) {
        size_t stride = 0;
        for (const int floats : attributes) stride += floats * sizeof(float);
        glBindVertexArray(_layout);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        GLuint location = 0;
        size_t offset = 0;
        for (const int floats : attributes) {
            Attribute(location++, floats, stride, offset);
            offset += floats * sizeof(float);
        }
    }

    template <typename Vertices>
    void Send(const Vertices& vertices, std::span<const uint32_t> indices) {
        glBindVertexArray(_layout);
        Upload(GL_ARRAY_BUFFER, _vertices, vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices);
        _indexCount = indices.size();
    }

    void Draw() const { Draw(0, _indexCount); }
    void Draw(size_t firstIndex, size_t indexCount) const {
        glBindVertexArray(_layout);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(uint32_t)));
    }

private:
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
    size_t _indexCount = 0;
};

}  // namespace engine::gl
