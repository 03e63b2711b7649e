/*
 * Lets the quit handlers run before the preferences are saved, so that what they store there is
 * included.
 */
#include "game/framework/core/application_event_agent.h"

#include "platform/storage/preferences.h"

namespace game {

void ApplicationEventAgent::OnApplicationQuit() {
    applicationQuit.Invoke();
    platform::Preferences::Save();
}

}  // namespace game
