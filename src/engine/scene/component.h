#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class SceneObject;
struct Contact;

/// Logs an exception that was caught on behalf of `culprit`.
void ReportFailure(std::string_view culprit, const std::exception& error);

/// A piece of behaviour on a scene object. Its life, in order:
///
///     OnCreate     once, when its object is first active; also when the component itself is switched off
///     OnEnable     whenever it comes to be switched on and on an active object
///     OnStart      once, before its first physics step or frame
///     OnPhysicsStep, OnFrame, OnLateFrame
///     OnDisable    whenever it stops being enabled, also on the way to OnDestroy
///     OnDestroy    once, if it was created
///
/// Components are woken and updated in the order they were added. An exception that leaves a hook is logged, and the
/// game goes on. The constructor must not touch the scene.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *_object; }

    /// The component's own switch.
    bool IsEnabled() const { return _switchedOn; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _enabledSpell.has_value(); }

    /// Runs the routine up to its first wait. It ends with this component, or when its object is deactivated; the
    /// component's own switch does not touch it.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` once the wait is over: `After(Seconds(2), [this] { ... })`.
    RoutineHandle After(Wait wait, std::function<void()> action);
    void StopAllRoutines();
    /// Stops this component's routine that is `routine` itself; one that was never started here stops nothing.
    void StopRoutine(const Routine& routine);

    /// Its class and its object's path, for the log.
    std::string Describe() const;

    /// Runs `call`, logging instead of passing on what it throws.
    template <typename Call>
    void Guarded(Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportFailure(Describe(), error);
        }
    }

    // Notices, sent through SceneObject::Notify. A component that is switched off gets them too.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    virtual void OnJointBreak(float /*force*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    // Notices to every component on an active object, sent through FrameLoop.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Handles `event` with a member function or a lambda until this component is next disabled. Meant for OnEnable;
    /// a handler that should last until it is destroyed is added with `event.Add(this, ...)`.
    template <typename EventType, typename Function>
    void Listen(EventType& event, Function function) {
        if (_enabledSpell) {
            event.Add(MakeHandler<EventType>(std::move(function)).EndingWith(_enabledSpell->Id()));
        } else {
            ReportFailure(Describe(), std::logic_error{"Listen needs an enabled component"});
        }
    }

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum Update : uint8_t { kPhysicsStep = 1, kFrame = 2, kLateFrame = 4 };

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Reaching one of these shows that the class does not override it, so it is not called again.
    virtual void OnPhysicsStep() { _updates &= ~kPhysicsStep; }
    virtual void OnFrame() { _updates &= ~kFrame; }
    virtual void OnLateFrame() { _updates &= ~kLateFrame; }

    template <typename EventType, typename Class, typename Signature>
    auto MakeHandler(Signature Class::* method) {
        return typename EventType::HandlerType{static_cast<Class*>(this), method};
    }
    template <typename EventType, typename Lambda>
    auto MakeHandler(Lambda lambda) {
        return typename EventType::HandlerType{this, std::move(lambda)};
    }

    SceneObject* _object = nullptr;
    uint64_t _serial = 0;                  ///< Its place in the order of adding.
    std::optional<Tracked> _enabledSpell;  ///< Lives from OnEnable to OnDisable.
    uint8_t _updates = kPhysicsStep | kFrame | kLateFrame;
    uint8_t _listedUpdates = 0;
    bool _switchedOn = true;
    bool _held = true;  ///< Still being built.
    bool _created = false;
    bool _started = false;
    bool _dying = false;
    bool _hasRoutines = false;
};

}  // namespace engine
