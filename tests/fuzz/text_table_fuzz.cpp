/*
 * Parses arbitrary bytes as a localization table in five formats and as text markup, looking for
 * crashes.
 */
#include "engine/core/log.h"
#include "engine/ui/text/markup.h"
#include "game/framework/localization/localization_text.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetOutputEnabled(false);
    const std::string content(data, data + size);
    using enum TextFormat;
    for (const TextFormat format : {JsonSingleRoot, JsonSeveralRoot, XmlSingleRoot, XmlSeveralRoot, Obsolete}) {
        // A table that was accepted is also searched, so that its contents are used and not merely
        // built.
        if (const auto table = LocalizationText::TryParse(content, format, "English")) table->Find("key", "none");
    }
    engine::ui::ParseRuns(content, true);
    return 0;
}
