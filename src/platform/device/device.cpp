#include "platform/device/device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/scene/frame_loop.h"
#include "engine/window/window.h"
#include "platform/device/language_names.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::size_t kJournalLength = 64;
constexpr std::array<std::string_view, 4> kLinkSchemes{"http", "https", "market", "itms-apps"};

int sleepTimeout = Device::kSystemSleepTimeout;
bool needsNetwork = false;
std::optional<Reachability> reportedReachability;
bool hasFocus = true;
std::deque<std::string> journal;

bool IsLoopback(const std::string& name) {
    in_addr address{};
    const bool isNumeric = inet_pton(AF_INET, name.c_str(), &address) == 1;
    return name == "localhost" || name == "[::1]" || (isNumeric && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        found |= isUp && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

void Device::Install() { Window::OnFocusChanged.Add(ReportFocus); }

OperatingSystem Device::System() {
    return Settings::GetString("device.profile") == "phone" ? OperatingSystem::Android : OperatingSystem::Linux;
}

std::string Device::SystemDescription() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", IsPhone() ? "Android on Linux" : system.sysname, system.release);
}

int Device::MemoryMegabytes() {
    const int chosen = Settings::GetInt("device.memory_mb");
    return chosen > 0 ? chosen : static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

int Device::ProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

int Device::ProcessorMegahertz() {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        if (line.starts_with("cpu MHz")) return RoundToInt(ParseNumber<float>(Split(line, ':').back()).value_or(0));
    }
    return 0;
}

std::string Device::ApplicationId() { return Settings::GetString("device.application_id"); }

std::string Device::Language() {
    if (const std::string chosen = Settings::GetString("device.language"); !chosen.empty())
        return LanguageNameOf(chosen);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageNameOf(locale);
    }
    return "English";
}

Rect Device::SafeArea() {
    const Vec2 size = Screen::Size();
    const float notch = IsPhone() ? std::round(size.x * Settings::GetFloat("device.notch")) : 0;
    return {{notch, 0}, size};
}

Orientation Device::CurrentOrientation() {
    return Screen::Aspect() >= 1 ? Orientation::LandscapeLeft : Orientation::Portrait;
}

bool Device::MayRotateTo(Orientation orientation) {
    return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight ||
           Settings::GetBool("device.allow_portrait");
}

int Device::SleepTimeout() { return sleepTimeout; }

void Device::SetSleepTimeout(int seconds) {
    sleepTimeout = seconds;
    if (Window::IsOpen()) Window::AllowScreenSaver(seconds != kNeverSleep);
}

std::string Device::Clipboard() { return Window::Clipboard(); }
void Device::SetClipboard(const std::string& text) { Window::SetClipboard(text); }

bool Device::OpenLink(const std::string& url) {
    const auto address = WebAddress::Parse(url);
    if (!address || std::ranges::count(kLinkSchemes, address->scheme) == 0) {
        Log::Error("Refused to open \"{}\": it is no web or store link", url);
        return false;
    }
    Record("link " + url);
    if (Window::IsOpen()) Window::OpenInBrowser(url);
    return true;
}

Reachability Device::NetworkReachability() {
    if (reportedReachability) return *reportedReachability;
    return !needsNetwork || HasNetworkInterface() ? Reachability::LocalNetwork : Reachability::None;
}

void Device::DependOn(const std::string& hostOrUrl) {
    const auto address = WebAddress::Parse(hostOrUrl);
    const std::string& name = address ? address->host : hostOrUrl;
    needsNetwork |= !name.empty() && !IsLoopback(name);
}

void Device::ReportReachability(Reachability reachability) { reportedReachability = reachability; }

bool Device::HasFocus() { return hasFocus; }

void Device::ReportFocus(bool focused) {
    if (std::exchange(hasFocus, focused) == focused) return;
    FrameLoop::SendFocus(focused);
    if (!IsPhone()) return;
    FrameLoop::SendPause(!focused);
    OnPause.Raise(!focused);
}

const std::deque<std::string>& Device::Journal() { return journal; }

void Device::Record(std::string line) {
    journal.push_back(std::move(line));
    if (journal.size() > kJournalLength) journal.pop_front();
}

}  // namespace platform
