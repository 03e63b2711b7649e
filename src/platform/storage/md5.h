#pragma once

#include <string>
#include <string_view>

namespace platform {

/// In lower-case hexadecimal. For names and keys, never for trust.
std::string Md5Hex(std::string_view bytes);

}  // namespace platform
