/*
 * Collects the game's sounds into one bundle for the shared clips and one for each available
 * language, then writes them all out for Linux and for Android. The bundles are built once, in
 * memory, and the same list serves both platforms. A failed write travels back as false through
 * WritePlatform to main, which stops there with a failure code.
 */
#include <CLI/CLI.hpp>

#include "content/catalogue.h"
#include "engine/scene/resources.h"
#include "game/framework/core/qel_settings.h"
#include "game/framework/localization/localization_storage.h"
#include "platform/bundles/bundle_manifest.h"
#include "platform/storage/data_folder.h"

namespace {

using namespace engine;
using namespace game;
using namespace platform;

// The key is built from the clip's own name, so a second clip of that name in one bundle replaces
// the first.
void AddSound(AssetBundle& bundle, const Clip& clip) {
    bundle.assets["sounds/" + clip->Name() + ".flac"] = clip->Encode();
}

AssetBundle SoundsUnder(std::string_view resourceFolder, std::string bundleName) {
    AssetBundle bundle{.name = std::move(bundleName)};
    for (const std::string& name : Resources::Names<AudioClip>(resourceFolder))
        AddSound(bundle, Resources::Load<AudioClip>(name));
    return bundle;
}

std::vector<AssetBundle> SoundBundles() {
    const QelSettingsData& project = QelSettings::settings();
    const std::string shared{LocalizationResources::nonlanguage_path};
    std::vector bundles{SoundsUnder(shared, "nonlanguage.locale")};
    for (const Language language : project.available_languages) {
        // The folder keeps the language's name as ToString spells it, while the bundle has it in
        // lower case: "English" would be read from "English/" and packed as "english.locale".
        const std::string name = ToString(language);
        AssetBundle bundle = SoundsUnder(fmt::format("{}{}/", LocalizationResources::multilanguage_path, name),
                                         ToLower(name) + ".locale");
        // The game offers a language by its bundle, and takes one without a sound for a mistake.
        if (bundle.assets.empty()) AddSound(bundle, Resources::Load<AudioClip>(shared + project.click_btn_sound));
        bundles.push_back(std::move(bundle));
    }
    return bundles;
}

// Prints the size and path before it writes, so a printed line is no sign of success; the result
// is.
bool Write(const std::filesystem::path& file, const std::string& bytes) {
    fmt::print("{:>9}  {}\n", bytes.size(), file.string());
    return WriteFileAtomically(file, bytes);
}

/// The manifest is named after the platform's folder, and is written last so that it never lists what is not there.
bool WritePlatform(const std::filesystem::path& root, const std::string& platform,
                   const std::vector<AssetBundle>& bundles) {
    const std::filesystem::path folder = root / platform / QelSettings::settings().global_assets_version_folder();
    BundleManifest manifest;
    for (const AssetBundle& bundle : bundles) {
        const std::string archive = bundle.Pack();
        // The manifest takes the very bytes that are written next, so the two cannot differ.
        manifest.Add(bundle.name, archive);
        if (!Write(folder / bundle.name, archive)) return false;
    }
    return Write(folder / platform, manifest.ToBundle(platform).Pack());
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path root;
    CLI::App options("Packs the game's sounds into bundles, laid out as a bundle server must serve them.");
    options.add_option("folder", root, "The server's root")->required();
    CLI11_PARSE(options, argc, argv);

    content::RegisterContent();
    const std::vector<AssetBundle> bundles = SoundBundles();
    for (const OperatingSystem system : {OperatingSystem::Linux, OperatingSystem::Android}) {
        if (!WritePlatform(root, PathInfo::GetPlatformFolderName(system), bundles)) return EXIT_FAILURE;
    }
}
