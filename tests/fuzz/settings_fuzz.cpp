#include "platform/storage/settings.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    for (const char* key : {"", "bundles.enabled", "bundles.timeout", "relay.timeout", "relay.address"}) {
        try {
            *key ? Settings::Set(key, text) : Settings::ApplyText(text);
        } catch (const SettingsError&) {
            // The one way in which bad settings may be refused.
        }
    }
    // Whatever was taken must still be of its type.
    Settings::GetBool("bundles.enabled");
    Settings::GetInt("bundles.timeout");
    Settings::GetString("relay.address");
    if (!std::isfinite(Settings::GetFloat("relay.timeout"))) std::abort();
    return 0;
}
