/*
 * Hashes the bytes in one OpenSSL call and writes each of the 16 digest bytes as two digits, 32
 * characters in all.
 */
#include "platform/storage/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace platform {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform
