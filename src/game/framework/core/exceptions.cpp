/*
 * Reports a caught exception as one line of prefix, short type name and message. `Log` builds that
 * line through a temporary CatchedException and writes it at exception level.
 */
#include "game/framework/core/exceptions.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace game {

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, engine::ShortTypeName(typeid(e)), e.what())) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    engine::Log::Write(engine::LogLevel::Exception, fmt::format("{}\n^^^", CatchedException{prefix, e}.what()));
}

}  // namespace game
