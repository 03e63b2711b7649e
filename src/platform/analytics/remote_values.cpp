#include "platform/analytics/remote_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

namespace platform {
namespace {

using Json = nlohmann::json;

const WebRequestOptions kRequestOptions{.timeout = 10, .sizeLimit = 256 << 10};
constexpr int kMaxDepth = 32;

bool fetching = false;
std::optional<WebRequest> request;

std::filesystem::path KeptFile() { return DataFolder::Path() / "remote_values.json"; }

/// Not an object when the text is none. What is nested too deeply to be written out again safely is left out.
Json Parse(const std::string& text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; }, false);
}

Json& Values() {
    static Json values = Parse(engine::ReadFile(KeptFile()).value_or(""));
    return values;
}

void FinishFetch() {
    if (!fetching || (request && !request->IsDone())) return;
    const std::string source = Settings::GetString("remote.source");
    const std::string text = !request               ? engine::ReadFile(source).value_or("")
                             : request->Succeeded() ? request->Body()
                                                    : "";
    fetching = false;
    request.reset();
    if (source.empty()) return;

    Json fresh = Parse(text);
    if (!fresh.is_object()) return engine::Log::Warning("The remote values could not be fetched; the last ones stay");
    Values() = std::move(fresh);
    WriteFileAtomically(KeptFile(), text);
    RemoteValues::OnUpdated.Raise();
}

}  // namespace

void RemoteValues::Fetch() {
    if (fetching) return;
    fetching = true;
    engine::FrameLoop::Add(engine::Stage::Services, FinishFetch);
    const std::string source = Settings::GetString("remote.source");
    if (WebAddress::Parse(source)) request.emplace(source, kRequestOptions);
}

bool RemoteValues::IsFetching() { return fetching; }

std::optional<std::string> RemoteValues::Find(const std::string& key) {
    const auto found = Values().find(key);
    if (found == Values().end()) return std::nullopt;
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace platform
