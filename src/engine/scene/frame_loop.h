#pragma once

#include <span>
#include <string_view>

namespace engine {

/// The places in a frame where a module does its work, in the order they come.
enum class Stage {
    Input,              ///< Devices are read.
    Services,           ///< What the network and other threads have brought is delivered.
                        //   Then scenes are loaded and new components start.
    BeforePhysicsStep,  ///< For each step that is due; then the physics-step hooks.
    PhysicsStep,        ///< The step and its contacts; then the routines that wait for it.
    AfterPhysics,       ///< Once a frame, whether or not a step was due; then the frame hooks and routines.
    Animation,          ///< Tweens, animators and agents; then the late hooks.
    Layout,             ///< Screens are laid out.
    Presentation,       ///< Visibility, particles and sound: what goes on whether or not anything is drawn.
    Draw,               ///< Then the routines that wait for the end of the frame, and destruction.
    EndOfFrame,         ///< What the frame changed is stored.
    Shutdown,           ///< Once, after every object is gone; the last added runs first.
};

enum class StartupPhase { BeforeSplash, BeforeFirstScene, AfterFirstScene };

/// A function that runs once at launch.
struct StartupEntry {
    StartupPhase phase;
    std::string_view name;
    void (*run)();
};

/// Runs the game, a frame at a time.
class FrameLoop {
public:
    using Work = void (*)();

    /// Adding the same work again changes nothing, so a module may be installed twice.
    static void Add(Stage stage, Work work);

    /// Runs the entries phase by phase around the loading of the scene with build index 0. One that throws is logged.
    static void Launch(std::span<const StartupEntry> entries);
    /// One frame that covers so many seconds of unscaled time.
    static void RunFrame(double seconds);
    /// Tells the components, destroys every object and shuts the modules down.
    static void Shutdown();

    /// What the operating system reports, handed on to every component on an active object.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);

    /// Whoever calls RunFrame follows these two.
    static void RequestQuit() { _quitRequested = true; }
    static bool IsQuitRequested() { return _quitRequested; }
    /// Frames a second; 0 or less means the default.
    static void SetFrameRateCap(int cap) { _frameRateCap = cap > 0 ? cap : kDefaultFrameRateCap; }
    static int FrameRateCap() { return _frameRateCap; }

private:
    static constexpr int kDefaultFrameRateCap = 60;

    static void RunPhysicsSteps();

    static inline bool _quitRequested = false;
    static inline int _frameRateCap = kDefaultFrameRateCap;
};

}  // namespace engine
