#pragma once

#include "engine/scene/world.h"

namespace game {

/// Base of the controllers of which a scene has one. The first to be created is `Instance`; a later one removes itself.
template <typename T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

    // Set by the template.
    bool dontDestroyOnLoad = false;

private:
    virtual void AwakeSingleton() {}

    void OnCreate() final {
        if (Instance) return engine::DestroyNow(this);
        Instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) engine::World::Keep(Object());
        AwakeSingleton();
    }
};

}  // namespace game
