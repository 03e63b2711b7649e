#pragma once

#include "game/framework/core/safe_event.h"
#include "game/framework/core/service_container.h"

namespace game {

/// Turns what the operating system says into events. Asking for one of them makes the agent.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    static SafeEvent<bool>& OnPause() { return CheckAgent().applicationPause; }
    static SafeEvent<bool>& OnFocus() { return CheckAgent().applicationFocus; }
    static SafeEvent<>& OnQuit() { return CheckAgent().applicationQuit; }

private:
    void OnApplicationPause(bool paused) override { applicationPause.Invoke(paused); }
    void OnApplicationFocus(bool focused) override { applicationFocus.Invoke(focused); }
    void OnApplicationQuit() override;

    SafeEvent<bool> applicationPause;
    SafeEvent<bool> applicationFocus;
    SafeEvent<> applicationQuit;
};

}  // namespace game
