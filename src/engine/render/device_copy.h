#pragma once

#include <memory>

namespace engine {

/// Where the renderer keeps what it made of a mesh or a texture. It stays empty until something is drawn, and a copy
/// of its owner starts empty again.
template <typename T>
class DeviceCopy {
public:
    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) {}
    DeviceCopy& operator=(const DeviceCopy&) = delete;

    T& GetOrCreate() const {
        if (!_copy) _copy = std::make_shared<T>();
        return *_copy;
    }

private:
    mutable std::shared_ptr<T> _copy;  // Shared only so that T may be incomplete where its owner is destroyed.
};

}  // namespace engine
