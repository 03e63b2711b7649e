#include "engine/core/clock.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/localization/languages.h"
#include "game/framework/scenes/loader_log.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "game/framework/views/service_message.h"

namespace game {

using namespace engine;

namespace {

bool IsWaiting(const std::shared_ptr<ILoadable>& loadable) { return !loadable->isDone(); }

/// What the loader shows while it works: the progress of the whole list, and a "please wait" line with the size of a
/// download. It goes with the loader.
class LoadResources {
public:
    explicit LoadResources(const std::vector<std::shared_ptr<ILoadable>>& list) : list(list) {}
    ~LoadResources() { HandleMessage(""); }

    /// Those before the one that is loading count as done.
    void SetDoneCount(std::ptrdiff_t count) { done_count = static_cast<float>(count); }

    /// Moves the progress towards the share of the list done, by at most a whole one a second of game time.
    void UpdateLoadPercent(float progress) {
        const float target = (done_count + progress) / std::max<float>(static_cast<float>(list.size()), 1);
        load_percent = MoveTowards(load_percent, target, Clock::Delta());
        SceneLoaderBase::ChangeLoadProgress(load_percent);
    }

    void HandleMessage(const std::string& progressBytes) {
        if (progressBytes.empty()) {
            if (std::exchange(message, nullptr)) ServiceMessage::Hide();
            return;
        }
        if (!message) {
            message = ServiceMessage::Show(loading_message)
                          .SetPosition(TextAnchor::LowerCenter)
                          .SetAlligment(TextAnchor::UpperRight);
        }
        message->SetMessage(progressBytes + loading_message);
    }

private:
    const std::vector<std::shared_ptr<ILoadable>>& list;
    float done_count = 0;
    float load_percent = 0;
    Ref<ServiceMessage> message;
    std::string loading_message = Languages::GetLanguage() == Language::Russian
                                      ? " Пожалуйста, подождите, скачивается обновление."
                                      : " Please wait, the update is downloading.";
};

/// A routine of its own, so that a transition that is stopped does not leave the work half done.
Routine HandleLoadable(std::shared_ptr<ILoadable> loadable) {
    try {
        co_await loadable->GetEnumerator();
    } catch (const std::exception& exception) {
        QelDebugExtensions::Exception(QelDebug::SceneLoader, "Loadable", exception);
        loadable->Dispose();
    }
}

}  // namespace

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
    if (loadable && IsWaiting(loadable)) loaddable_list.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable& loadable) {
    if (!loadable.isDone()) RemoveLoadable(loadable.identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    const auto matches = [&](const auto& loadable) { return loadable->identifier() == identifier; };
    for (const auto& loadable : std::vector{loaddable_list}) {
        if (matches(loadable)) LoaderTry("Loadable", [&] { loadable->Dispose(); });
    }
    std::erase_if(loaddable_list, matches);
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    if (std::ranges::none_of(loaddable_list, IsWaiting)) loaddable_list.clear();
    return !loaddable_list.empty();
}

Routine SceneLoaderBase::LoadResourcesAction() {
    if (!IsResourcesAreWaiting()) {
        LoaderLog("Not found waiting respurces for target scene");
        co_await NextFrame();
        co_return;
    }
    LoaderLog("Load resources for scene count: {}", loaddable_list.size());

    LoadResources loader{loaddable_list};
    while (IsResourcesAreWaiting()) {
        const auto next = std::ranges::find_if(loaddable_list, IsWaiting);
        loader.SetDoneCount(next - loaddable_list.begin());
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the list may change while it loads.
        const std::shared_ptr<ILoadable> loadable = *next;
        LoaderLog("Load resources for scene: {}", loadable->identifier());

        for (const RoutineHandle work = CoroutineHandler::Start(HandleLoadable(loadable)); work.IsRunning();) {
            loader.UpdateLoadPercent(loadable->progress());
            co_await NextFrame();
            loader.HandleMessage(loadable->GetProgressBytesString());
        }
        co_await EndOfFrame();
    }
    LoaderLog("Load resources for scene done!");
}

}  // namespace game
