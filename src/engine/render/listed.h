#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Base of the components that the renderer looks for: it keeps a list of the enabled ones of class T.
template <typename T>
class Listed : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& All() { return _all; }

protected:
    void OnEnable() override {
        _place = _all.size();
        _all.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        Listed& last = *_all.back();
        last._place = _place;
        _all[_place] = _all.back();
        _all.pop_back();
    }

private:
    static inline std::vector<T*> _all;
    size_t _place = 0;
};

}  // namespace engine
