/*
 * Feeds arbitrary bytes to the bundle reader, once as a packed archive and once as the manifest
 * inside a bundle, and aborts if a name could lead outside the cache directory. The mutator
 * supplies valid starting points so that mutations get past the outer format.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/bundles/bundle_manifest.h"

using namespace platform;

namespace {

void RequireContained(const std::string& name) {
    // Joining and normalizing turns "a/../b" into "/cache/b", which passes, but "../x" into "/x",
    // which aborts. An absolute name replaces the base altogether and aborts too.
    if (!(std::filesystem::path("/cache") / name).lexically_normal().string().starts_with("/cache/")) std::abort();
}

void ReadAsManifest(const AssetBundle& bundle) {
    if (const auto manifest = BundleManifest::From(bundle)) {
        for (const BundleManifest::Entry& entry : manifest->bundles) RequireContained(entry.name);
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Now and then starts again from a sound archive or list, which chance alone would take long to find.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // Two seeds in 256 start afresh: remainder 1 gives the packed archive, 0 the bare list. The
    // copy is cut to maxSize, and its length is the new input size.
    if (seed % 256 > 1) return LLVMFuzzerMutate(data, size, maxSize);
    BundleManifest manifest;
    manifest.Add("english.locale", "");
    const AssetBundle bundle = manifest.ToBundle("list");
    return (seed % 2 ? bundle.Pack() : bundle.assets.begin()->second).copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    if (const auto bundle = AssetBundle::Unpack(bytes)) {
        RequireContained(bundle->name);
        for (const auto& [path, content] : bundle->assets) RequireContained(path);
        ReadAsManifest(*bundle);
    }
    ReadAsManifest({.assets = {{"AssetBundleManifest", bytes}}});  // Checksums keep mutations from getting this far.
    return 0;
}
