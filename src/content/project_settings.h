#pragma once

namespace content {

/// The data asset "ProjectSettings", made from the settings.
void RegisterProjectSettings();

/// The text table of each language. Every file in assets/text/ adds to both: {"KEY": ["English", "Russian"]}.
void RegisterTexts();

}  // namespace content
