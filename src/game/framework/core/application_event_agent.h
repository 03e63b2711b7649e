#pragma once

#include "game/framework/core/safe_event.h"
#include "game/framework/core/service_container.h"

namespace game {

/// Turns what the operating system says into events. Asking for one of them makes the agent.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
public:
    static SafeEvent<bool>& OnPause() { return CheckAgent()._applicationPause; }
    static SafeEvent<bool>& OnFocus() { return CheckAgent()._applicationFocus; }
    static SafeEvent<>& OnQuit() { return CheckAgent()._applicationQuit; }

private:
    void OnApplicationPause(bool paused) override { _applicationPause.Invoke(paused); }
    void OnApplicationFocus(bool focused) override { _applicationFocus.Invoke(focused); }
    void OnApplicationQuit() override;

    SafeEvent<bool> _applicationPause;
    SafeEvent<bool> _applicationFocus;
    SafeEvent<> _applicationQuit;
};

}  // namespace game
