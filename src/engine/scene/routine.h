#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class RunningRoutine;

/// What a routine waits for: `co_await Seconds(2)`. It is a plain value, and may be kept and used again.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Until };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
/// Game time; at least one frame passes.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
/// Unscaled time, which runs on during a pause; at least one frame passes.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Until just after the next physics step.
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Asked now, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Until, 0, std::move(condition)}; }

/// A started routine. Another routine may await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const { return static_cast<bool>(_routine); }
    /// Does nothing when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    Ref<RunningRoutine> _routine;
};

/// The return type of a function that waits across frames. Nothing runs until a component starts it or another
/// routine awaits it. It can await a Wait, a Routine or a RoutineHandle.
///
/// A copy is the same routine, not a second one: the caller may keep one to stop by what it started. A routine runs
/// once; starting or awaiting it again throws.
///
/// A routine outlives its call: take parameters by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Wait wait;

        bool await_ready() const { return wait.kind == Wait::Kind::Until && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}
    };

    /// Runs an inner routine as a part of the outer one, and hands its exception on.
    struct InnerAwaiter;

    /// When an inner routine ends, goes straight on with the outer one.
    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().outer; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> outer = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
        WaitAwaiter await_transform(RoutineHandle other) const {
            return {Until([other] { return !other.IsRunning(); })};
        }
        InnerAwaiter await_transform(Routine inner) const;
    };

    /// An empty routine, which ends at once.
    Routine() = default;
    Routine(const Routine&) = default;
    Routine(Routine&& other) noexcept : _life(std::move(other._life)), _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_life, other._life);
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() = default;

    explicit operator bool() const { return static_cast<bool>(_frame); }

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame)
        : _life(frame.address(), [](void* address) { Frame::from_address(address).destroy(); }), _frame(frame) {}

    /// Throws if it has been started or awaited before.
    void Claim(RunningRoutine& running) const;

    std::shared_ptr<void> _life;  ///< The last copy to go frees the frame.
    Frame _frame;
};

struct Routine::InnerAwaiter {
    Routine inner;

    bool await_ready() const { return !inner; }
    Frame await_suspend(Frame outer) const;
    void await_resume() const;
};

inline Routine::InnerAwaiter Routine::promise_type::await_transform(Routine inner) const { return {std::move(inner)}; }

}  // namespace engine
