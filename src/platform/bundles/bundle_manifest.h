#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/asset_bundle.h"

namespace platform {

/// The 128-bit key under which one version of a bundle is cached. All zero means none.
struct BundleVersion {
    std::array<std::uint32_t, 4> words{};

    static BundleVersion OfNumber(std::uint32_t number) { return {{0, 0, 0, number}}; }
    /// From 32 hexadecimal digits.
    static std::optional<BundleVersion> Parse(std::string_view text);
    std::string ToString() const;

    bool IsSet() const { return *this != BundleVersion{}; }
    bool operator==(const BundleVersion&) const = default;
};

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

/// The list of a server's bundles. It travels as a bundle itself, whose one asset is this list as JSON.
struct BundleManifest {
    struct Entry {
        std::string name;
        BundleVersion version;
        std::string digest;  ///< SHA-256 of the bundle's file.
    };

    std::vector<Entry> bundles;

    /// Nothing when the list is missing or malformed, or a name in it is not contained.
    static std::optional<BundleManifest> From(const AssetBundle& bundle);
    AssetBundle ToBundle(std::string bundleName) const;

    /// Lists a packed bundle; its version follows from its bytes.
    void Add(std::string name, std::string_view archive);
    /// By file name, whatever its case and folder. Null when it is not listed.
    const Entry* Find(std::string_view name) const;
};

/// The last part of a path or an address, in lower case: what tells one bundle from another.
std::string BundleFileName(std::string_view pathOrUrl);

}  // namespace platform
