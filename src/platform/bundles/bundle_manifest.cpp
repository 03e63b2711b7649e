#include "platform/bundles/bundle_manifest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace platform {
namespace {

constexpr const char* kAssetName = "AssetBundleManifest";
constexpr std::size_t kWordDigits = 8;
constexpr std::size_t kVersionDigits = 4 * kWordDigits;

std::string TextOf(const nlohmann::json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<BundleVersion> BundleVersion::Parse(std::string_view text) {
    if (text.size() != kVersionDigits) return std::nullopt;
    BundleVersion version;
    const char* digits = text.data();
    for (std::uint32_t& word : version.words) {
        if (std::from_chars(digits, digits + kWordDigits, word, 16).ptr != digits + kWordDigits) return std::nullopt;
        digits += kWordDigits;
    }
    return version;
}

std::string BundleVersion::ToString() const { return fmt::format("{:08x}", fmt::join(words, "")); }

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string BundleFileName(std::string_view pathOrUrl) {
    return engine::ToLower(pathOrUrl.substr(pathOrUrl.rfind('/') + 1));
}

std::optional<BundleManifest> BundleManifest::From(const AssetBundle& bundle) {
    const std::string* text = bundle.Find(kAssetName);
    const auto list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!list.is_array()) return std::nullopt;

    BundleManifest manifest;
    for (const auto& record : list) {
        Entry entry{.name = TextOf(record, "name"), .digest = TextOf(record, "sha256")};
        const auto version = BundleVersion::Parse(TextOf(record, "version"));
        if (!version || !IsContainedName(entry.name) || entry.digest.size() != 2 * SHA256_DIGEST_LENGTH) {
            return std::nullopt;
        }
        entry.version = *version;
        manifest.bundles.push_back(std::move(entry));
    }
    return manifest;
}

AssetBundle BundleManifest::ToBundle(std::string bundleName) const {
    auto list = nlohmann::json::array();
    for (const Entry& entry : bundles) {
        list.push_back({{"name", entry.name}, {"version", entry.version.ToString()}, {"sha256", entry.digest}});
    }
    return {.name = std::move(bundleName), .assets = {{kAssetName, list.dump(2)}}};
}

void BundleManifest::Add(std::string name, std::string_view archive) {
    const std::string digest = Sha256(archive);
    bundles.push_back({std::move(name), *BundleVersion::Parse(digest.substr(0, kVersionDigits)), digest});
}

const BundleManifest::Entry* BundleManifest::Find(std::string_view name) const {
    const auto found =
        std::ranges::find(bundles, BundleFileName(name), [](const Entry& entry) { return BundleFileName(entry.name); });
    return found == bundles.end() ? nullptr : &*found;
}

}  // namespace platform
