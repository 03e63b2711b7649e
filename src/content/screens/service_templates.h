#pragma once

namespace content {

/// Registers what the framework and the shell make by name and keep for the whole run: the fade, the warning panel,
/// the service message, the loading screen, the fonts and the sound bus.
void RegisterServiceTemplates();

}  // namespace content
