#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The English name for a locale ("ru_RU.UTF-8"), a code ("ru") or a name in any case; empty when it is not known.
std::string LanguageNameOf(std::string_view locale);

}  // namespace platform
