#include "platform/bundles/asset_bundle.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/text.h"

namespace platform {
namespace {

constexpr zip_int64_t kMaxAssets = 4096;
constexpr zip_uint64_t kMaxUnpackedBytes = 256 << 20;
constexpr std::size_t kMaxNameBytes = 200;
constexpr std::time_t kFixedDate = 946'728'000;  // Noon on 1 January 2000.

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive OpenArchive(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (archive) zip_source_keep(source.get());  // The archive has taken our reference.
    return archive;
}

/// Reads in pieces and to the very end: the size that an entry claims may be a lie, and its checksum is tested last.
std::optional<std::string> ReadEntry(zip_t* archive, zip_int64_t index, zip_uint64_t& budget) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string content;
    char piece[16 << 10];
    while (const zip_int64_t size = zip_fread(file.get(), piece, sizeof piece)) {
        if (size < 0 || static_cast<zip_uint64_t>(size) > budget) return std::nullopt;
        budget -= size;
        content.append(piece, size);
    }
    return content;
}

std::string ReadSource(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0) return {};
    std::string bytes(stat.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

bool IsContainedName(std::string_view name) {
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    if (name.empty() || name.size() > kMaxNameBytes || std::ranges::any_of(name, isOdd)) return false;
    return std::ranges::none_of(std::filesystem::path(name), [](const std::filesystem::path& part) {
        return part.empty() || part.has_root_directory() || part == "." || part == "..";
    });
}

std::optional<AssetBundle> AssetBundle::Unpack(std::string_view bytes) {
    const Source source = SourceOver(bytes);
    const Archive archive = OpenArchive(source, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!archive) return std::nullopt;

    const char* comment = zip_get_archive_comment(archive.get(), nullptr, 0);
    AssetBundle bundle{.name = comment ? comment : ""};
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (!IsContainedName(bundle.name) || count > kMaxAssets) return std::nullopt;

    zip_uint64_t budget = kMaxUnpackedBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* path = zip_get_name(archive.get(), index, 0);
        auto content = path && IsContainedName(path) ? ReadEntry(archive.get(), index, budget) : std::nullopt;
        if (!content) return std::nullopt;
        bundle.assets[path] = std::move(*content);
    }
    return bundle;
}

std::string AssetBundle::Pack() const {
    const auto require = [this](bool done) {
        if (!done) throw std::runtime_error("Cannot pack the bundle " + name);
    };
    const Source target = SourceOver({});
    Archive archive = OpenArchive(target, ZIP_TRUNCATE);
    require(archive && !assets.empty());
    require(zip_set_archive_comment(archive.get(), name.data(), static_cast<zip_uint16_t>(name.size())) == 0);

    for (const auto& [path, content] : assets) {
        Source source = SourceOver(content);
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        require(index >= 0);
        source.release();  // Now the archive's.
        zip_file_set_mtime(archive.get(), index, kFixedDate, 0);
    }
    require(zip_close(archive.get()) == 0);
    archive.release();
    return ReadSource(target);
}

const std::string* AssetBundle::Find(std::string_view assetName) const {
    for (const auto& [path, content] : assets) {
        const std::string stem = std::filesystem::path(path).stem();
        if (engine::EqualsIgnoringCase(path, assetName) || engine::EqualsIgnoringCase(stem, assetName)) return &content;
    }
    return nullptr;
}

}  // namespace platform
