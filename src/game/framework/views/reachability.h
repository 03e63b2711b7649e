#pragma once

#include <functional>
#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"
#include "platform/device/device.h"

namespace game {

class WarningPanel;

/// Holds a routine until the network can be used, and says why meanwhile.
class WaitAllowInternet {
public:
    using Predicate = std::function<bool()>;

    /// Mobile data does not count as a network.
    static inline bool isUseWiFiOnly = false;

    /// Both are optional. When the first gives false the wait ends; when the second does, no panel is shown.
    explicit WaitAllowInternet(Predicate IsStillWaitReachable = {}, Predicate isDisplayDialog = {})
        : IsStillWaitReachable(std::move(IsStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}
    WaitAllowInternet(const WaitAllowInternet&) = delete;
    WaitAllowInternet& operator=(const WaitAllowInternet&) = delete;
    /// A wait that is given up takes its panel with it.
    ~WaitAllowInternet() { HidePanel(); }

    /// Once a frame.
    bool KeepWaiting();

private:
    void ShowPanel();
    void HidePanel();

    Predicate IsStillWaitReachable;
    Predicate isDisplayDialog;
    bool dialogVisible = false;  ///< Stays set when the player closes the panel, so that it does not come back.
    std::optional<platform::Reachability> currentReachability;
    engine::Ref<WarningPanel> panel;
};

class NetworkReachabilityHandler {
public:
    static inline bool& isUseWiFiOnly = WaitAllowInternet::isUseWiFiOnly;

    /// `co_await` it.
    static engine::Routine WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable = {},
                                            WaitAllowInternet::Predicate isDisplayDialog = {});
    static std::string LangTextWaitNetworcConnection();
};

/// Shows an object while there is no network.
class NoInternetPlug final : public engine::Component, public engine::ui::PointerHandler {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> plug;
    bool forAssetBundlesOnly = false;

    void OnPointerDown(const engine::ui::Pointer& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override { action.Stop(); }
    void Check() { plug->SetActive(!platform::Device::IsReachable()); }

    engine::RoutineHandle action;
};

/// Keeps an update button out of sight.
class UpdateAppButton final : public engine::Component {
    void OnCreate() override { Object().SetActive(false); }
};

}  // namespace game
