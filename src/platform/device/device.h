#pragma once

#include <deque>
#include <string>

#include "engine/core/bounds.h"
#include "engine/core/event.h"

namespace platform {

enum class OperatingSystem { Linux, Android, IOS, Windows, MacOS };
enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
enum class Reachability { None = 0, MobileData = 1, LocalNetwork = 2 };

/// The machine that the game runs on. With the setting `device.profile` at `phone` it plays an Android phone, so that
/// the paths meant for one run here too.
class Device {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepTimeout = -2;

    /// Raised after the components have been told.
    static inline engine::Event<bool> OnPause;

    /// Follows the window's focus.
    static void Install();

    static OperatingSystem System();
    static bool IsPhone() { return System() == OperatingSystem::Android || System() == OperatingSystem::IOS; }
    /// Name and release, for people.
    static std::string SystemDescription();
    static int MemoryMegabytes();
    static int ProcessorCount();
    /// 0 when unknown.
    static int ProcessorMegahertz();

    /// The id under which stores know the game.
    static std::string ApplicationId();
    static std::string ApplicationVersion() { return CRUMPLE_VERSION; }

    /// In English, as in "Russian" or "ChineseSimplified"; empty when not recognised. It comes from the setting
    /// `device.language` (such a name, or a code such as "ru"), or else from the environment.
    static std::string Language();

    /// The part of the screen that no notch covers, in pixels.
    static engine::Rect SafeArea();
    static Orientation CurrentOrientation();
    static bool MayRotateTo(Orientation orientation);

    /// Seconds without a touch after which the screen goes off, or one of the two constants.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Opens an http, https or store link. Anything else is refused with a logged error. Without a window
    /// the link only goes into the journal.
    static bool OpenLink(const std::string& url);

    /// While every service that the game depends on is on this machine, it needs no network to reach them.
    static Reachability NetworkReachability();
    static bool IsReachable() { return NetworkReachability() != Reachability::None; }
    /// Names a service in use, by its host or its address.
    static void DependOn(const std::string& hostOrUrl);
    /// Takes the place of what the machine would say, for the rest of the run.
    static void ReportReachability(Reachability reachability);

    static bool HasFocus();
    /// A phone also pauses the game that loses the focus.
    static void ReportFocus(bool focused);

    /// The latest things that the game has asked of the device, oldest first: "link URL", "Vibrate 20"...
    static const std::deque<std::string>& Journal();
    static void Record(std::string line);
};

}  // namespace platform
