#include "app/startup_entries.h"

namespace app {

std::span<const engine::StartupEntry> StartupEntries() { return {}; }

}  // namespace app
