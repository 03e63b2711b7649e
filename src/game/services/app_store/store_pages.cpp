#include "game/services/app_store/store_pages.h"

#include <nlohmann/json.hpp>

#include "game/framework/core/coroutine_handler.h"
#include "game/framework/core/exceptions.h"
#include "game/framework/core/utils.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

const WebRequestOptions kPageRequest{
    .headers = {{"User-Agent",
                 "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6"}},
    .timeout = 30};

/// Walks through a page from one find to the next.
class PageScanner {
public:
    explicit PageScanner(std::string_view page) : _rest(page) {}

    /// False, and no move, when the marker does not come.
    bool SkipPast(std::string_view marker) {
        const std::size_t found = _rest.find(marker);
        if (found != _rest.npos) _rest.remove_prefix(found + marker.size());
        return found != _rest.npos;
    }

    /// The text after the markers, found one after the other, up to `stop`. Empty when one of them is missing.
    std::string Take(std::initializer_list<std::string_view> markers, std::string_view stop) {
        if (!std::ranges::all_of(markers, [this](std::string_view marker) { return SkipPast(marker); })) return "";
        const std::size_t end = _rest.find(stop);
        return end == _rest.npos ? "" : std::string(_rest.substr(0, end));
    }

    std::string_view Rest() const { return _rest; }

private:
    std::string_view _rest;
};

/// A page less its head and tail, where nothing of interest stands; all of a page that is too short for that.
std::string_view Middle(std::string_view page, std::size_t head, std::size_t tail) {
    return page.size() > head + tail ? page.substr(head, page.size() - head - tail) : page;
}

std::string TakeVersion(PageScanner& scanner) {
    if (!scanner.SkipPast(">Current Version<")) return "";
    const std::size_t dot = scanner.Rest().find('.', 1);
    return dot == std::string_view::npos ? "" : PageScanner(scanner.Rest().substr(dot - 1)).Take({}, "<");
}

std::optional<ApplicationInfo> ParseAndroidPage(std::string_view answer, const std::string& bundleId) {
    const std::string_view page = answer.size() > 400'000 ? answer.substr(350'000) : answer;
    PageScanner scanner(page);
    ApplicationInfo info{.bundleId = bundleId};
    while (info.artworkUrl100.find("=w240") == std::string::npos) {
        if (!scanner.SkipPast("<img src=\"")) {
            Log::Warning("Parse wrong Applciation page");
            WriteFileAtomically(DataFolder::Path() / "LastPageAdContent.data", page);
            return std::nullopt;
        }
        info.artworkUrl100 = scanner.Take({}, "\"");
    }
    info.trackName = Utils::UnencodeHtml(scanner.Take({"itemprop=\"name\">", ">"}, "<"));
    info.artistId = "store/apps/dev" + scanner.Take({"href=\"/store/apps/dev"}, "\"");
    const std::string screenshots = scanner.Take({"data-screenshot-item-index=", "srcset=\""}, "\"");
    info.ipadScreenshotUrls = {screenshots.substr(0, screenshots.find(' '))};
    info.description = scanner.Take({"<meta itemprop=\"description\" ", "content=\""}, "\">");
    if (info.description.size() > 100) info.description = info.description.substr(0, 95) + "...";
    info.version = TakeVersion(scanner);
    return info;
}

std::optional<ApplicationInfo> ParseLookup(const std::string& answer) {
    const auto results = nlohmann::json::parse(answer).value("results", nlohmann::json::array());
    if (!results.empty()) return ApplicationInfo::FromJson(results.at(0).dump());
    Log::Info("AppiOSLookup is empty");
    return std::nullopt;
}

std::string LookupURL(std::string_view key, const std::string& value, Language language) {
    return fmt::format("{}{}/lookup?{}={}", Settings::GetString("store.ios_lookup"),
                       ApplicationInfoLoader::GetLanguageISO2(language, OperatingSystem::IOS), key, value);
}

Routine LoadAppInfo(std::string url, std::string bundleId, bool isAndroid, ApplicationInfo::Callback result) {
    const WebRequest request(url, kPageRequest);
    co_await Until([&] { return request.IsDone(); });
    std::optional<ApplicationInfo> info;
    if (!request.Succeeded()) {
        Log::Warning("Load Application Page error:{}", request.Error());
    } else if (request.Body().empty()) {
        Log::Error("Application info loaded empty data");
    } else {
        Utils::Try("ApplicationInfoLoader", [&] {
            info = isAndroid ? ParseAndroidPage(request.Body(), bundleId) : ParseLookup(request.Body());
        });
    }
    result(info);
}

Routine LoadAccountPage(std::string url, bool isAndroid, AccountInfo::Callback result) {
    const WebRequest request(url, kPageRequest);
    co_await Until([&] { return request.IsDone(); });
    std::string id;
    if (!request.Succeeded()) {
        Log::Warning("Load Account page error:{}", request.Error());
    } else if (isAndroid) {
        id = PageScanner(Middle(request.Body(), 190'000, 20'000)).Take({"<a href=\"/store/apps/details?id="}, "\"");
    } else {
        id = PageScanner(Middle(request.Body(), 15'000, 85'000))
                 .Take({Settings::GetString("store.ios_link"), "&quot;targetId&quot;:&quot;"}, "&quot;");
    }
    result(id.empty() ? std::nullopt : std::optional(id));
}

}  // namespace

void ApplicationInfoLoader::Load(const std::string& bundleId, Language language, OperatingSystem system,
                                 ApplicationInfo::Callback result) {
    const bool isAndroid = system == OperatingSystem::Android;
    const std::string url =
        isAndroid ? fmt::format("{}store/apps/details?id={}&hl={}", Settings::GetString("store.android_site"), bundleId,
                                GetLanguageISO2(language, system))
                  : LookupURL("bundleId", bundleId, language);
    CoroutineHandler::Start(LoadAppInfo(url, bundleId, isAndroid, std::move(result)));
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language language, OperatingSystem system) {
    struct Codes {
        Language language;
        const char* android;
        const char* other = android;
    };
    using enum Language;
    static constexpr Codes kCodes[]{
        {English, "en", "us"}, {Arabic, "ar", "bh"}, {Chinese, "zh", "hk"}, {Czech, "cs", "cz"},
        {Danish, "da", "dk"},  {Dutch, "nl"},        {Finnish, "fi"},       {French, "fr"},
        {German, "de"},        {Greek, "el", "gr"},  {Italian, "it"},       {Japanese, "ja", "jp"},
        {Korean, "ko", "kr"},  {Norwegian, "no"},    {Polish, "pl"},        {Portuguese, "pt"},
        {Romanian, "ro"},      {Russian, "ru"},      {Spanish, "es"},       {Swedish, "sv", "se"},
        {Thai, "th"},          {Turkish, "tr"}};
    const auto found = std::ranges::find(kCodes, language, &Codes::language);
    const Codes& codes = found == std::end(kCodes) ? kCodes[0] : *found;
    return system == OperatingSystem::Android ? codes.android : codes.other;
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& id, Language language) {
    return LookupURL("id", id, language);
}

void AccountInfo::LoadMostImportantApp(const std::string& accountID) const {
    const bool isAndroid = _system == OperatingSystem::Android;
    const std::string url = isAndroid ? Settings::GetString("store.android_site") + accountID + "&hl=en"
                                      : Settings::GetString("store.ios_developer_page") + accountID;
    CoroutineHandler::Start(LoadAccountPage(url, isAndroid, _result));
}

}  // namespace game
