#include "platform/bundles/bundle_load.h"

#include "engine/core/assets.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/storage/data_folder.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

BundlePtr Unpack(std::string_view archive, const std::string& digest) {
    auto bundle = digest.empty() || Sha256(archive) == digest ? AssetBundle::Unpack(archive) : std::nullopt;
    return bundle ? std::make_shared<AssetBundle>(std::move(*bundle)) : nullptr;
}

BundlePtr ReadCached(const fs::path& file, const std::string& digest) {
    BundlePtr bundle = Unpack(engine::ReadFile(file).value_or(""), digest);
    std::error_code ignored;
    if (!bundle) fs::remove(file, ignored);
    return bundle;
}

BundlePtr UnpackAndCache(std::string_view archive, const std::string& digest, const fs::path& file) {
    BundlePtr bundle = Unpack(archive, digest);
    if (bundle) WriteFileAtomically(file, archive);
    return bundle;
}

}  // namespace

BundleLoad::BundleLoad(const fs::path& file) : _unpacking(std::async(std::launch::async, ReadNow, file)) {}

BundleLoad::BundleLoad(BundleDownload download) : _download(std::move(download)) {
    if (BundleCache::Holds(_download->url, _download->version)) {
        _unpacking = std::async(std::launch::async, ReadCached, BundleCache::FileOf(_download->url, _download->version),
                                _download->digest);
    } else {
        StartRequest();
    }
}

BundlePtr BundleLoad::ReadNow(const fs::path& file) { return Unpack(engine::ReadFile(file).value_or(""), ""); }

void BundleLoad::StartRequest() {
    _request = std::make_unique<WebRequest>(_download->url, WebRequestOptions{.timeout = _download->timeout});
}

bool BundleLoad::IsDone() {
    if (_isDone) return true;
    if (_unpacking.valid()) {
        if (_unpacking.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        _bundle = _unpacking.get();
        const bool cachedCopyWasBad = !_bundle && _download && !_request;
        if (cachedCopyWasBad) StartRequest();
        _isDone = !cachedCopyWasBad;
    } else if (const WebResult result = _request->Result(); result == WebResult::Success) {
        _unpacking = std::async(std::launch::async, UnpackAndCache, std::string_view(_request->Body()),
                                _download->digest, BundleCache::FileOf(_download->url, _download->version));
    } else {
        _isDone = result != WebResult::Running;
    }
    return _isDone;
}

float BundleLoad::Progress() const { return _request ? _request->Progress() : _isDone ? 1.f : 0.f; }

}  // namespace platform
