/*
 * Runs pieces of loading work and ties them to scene transitions. A loadable reaches the scene
 * loader's queue directly or through an offer that queues it once a matching target scene comes
 * up. The work itself runs in `DefaultLoader`, started by `LoadAsync` or by whoever runs
 * `GetEnumerator`; `loadPrepared` records that it has begun, so a later caller waits instead of
 * running it twice. `LoadableAsyncOperation` does no work of its own and only watches an engine
 * operation.
 */
#include "game/framework/scenes/loadable.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/framework/core/coroutine_handler.h"
#include "game/framework/scenes/loader_log.h"
#include "game/framework/scenes/scene_loader_base.h"
#include "platform/web/web_request.h"

namespace game {

using namespace engine;

namespace {

// The pointer is taken by value so that the suspended routine keeps the loadable alive between
// frames.
Routine WaitUntilDone(std::shared_ptr<ILoadable> loadable) {
    while (!loadable->isDone()) co_await NextFrame();
}

bool Concerns(const SceneNames& scenes, const std::string& scene) { return scenes.empty() || scenes.contains(scene); }

}  // namespace

LoadableObject& LoadableObject::LoadForNextScene() {
    if (_isDone) {
        LoaderError("LoadableObject already loaded, but you try call LoadForNextScene().");
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (_isDone || loadPrepared) return *this;
    _loadMode = modeLoadAsync;
    CoroutineHandler::Start(DefaultLoader(shared_from_this()));
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (_isDone) {
        LoaderError("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    }
    // In the initial scene the queue does the work. Elsewhere it starts here, and the queued entry
    // finds it begun and just waits.
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (_isDone) return *this;
    // A transition already heading for a matching scene takes the loadable at once, since an offer
    // would come too late for it.
    if (SceneLoaderBase::IsLoadingLevel() && Concerns(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependent_scenes) SceneLoaderBase::RemoveOffer(this);
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    // Replaced last, because the branches above read the old value to tell whether a list was
    // given before.
    dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (_isDone) return *this;
    const auto alive = shared_from_this();  // The two registries may be its only owners.
    dependent_scenes.reset();
    SceneLoaderBase::RemoveOffer(this);
    SceneLoaderBase::RemoveLoadable(*this);
    return *this;
}

bool LoadableObject::IsValidURL() const {
    const auto address = platform::WebAddress::Parse(_identifier);
    return address && address->scheme == "https";
}

std::string LoadableObject::BytesToString(double current, double total) {
    constexpr std::array kUnits{"b", "Kb", "Mb", "Gb"};
    size_t exponent = 0;
    double unit = 1;
    // The total picks the unit for both numbers: 1536 of 2048 passes 1024 once and gives "1.5/2
    // Kb".
    for (; total >= unit * 1024; unit *= 1024) ++exponent;
    const auto inUnits = [unit](double bytes) { return std::nearbyint(bytes / unit * 100) / 100; };
    return fmt::format("{:g}/{:g} {}", inUnits(current), inUnits(total),
                       kUnits[exponent < kUnits.size() ? exponent : 0]);
}

std::string LoadableObject::GetProgressBytesString() const {
    const auto total = static_cast<double>(content_length);
    return content_length == 0 ? "" : BytesToString(progress() * total, total);
}

Routine LoadableObject::GetEnumerator() {
    _loadMode = modeLoadForNextScene;
    return loadPrepared ? WaitUntilDone(shared_from_this()) : DefaultLoader(shared_from_this());
}

// Static, with the owner as a parameter, so the coroutine's own frame holds the object until the
// work ends. A failure is logged and still ends as done; otherwise whoever waits on `isDone` would
// wait forever.
Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
    self->_isDone = false;
    self->loadPrepared = true;
    try {
        co_await self->GetInstruction();
    } catch (const std::exception& exception) {
        QelDebugExtensions::Exception(QelDebug::SceneLoader, "Loadable", exception);
    }
    // The work clears the mark when it wants to be run again.
    if (self->loadPrepared) self->_isDone = true;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // Staying in the same scene queues nothing. The reply is Skipped even when the loadable was
    // queued.
    if (current_scene != target_scene && Concerns(ScenesList(), target_scene)) {
        SceneLoaderBase::AddLoadable(shared_from_this());
    }
    return OfferReply::Skipped;
}

// At time 5 the product is 1.5, which wraps round to 0.5.
float LoadableEnumerator::progress() const { return Repeat(Clock::Time() * 0.3f, 1); }

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(std::function<void(const Operation&)> onComplete) {
    // An empty callback is refused here rather than when the operation ends. Without an operation
    // `disposed` is already true, so the null pointer is not read and the callback receives null.
    if (!onComplete) throw std::invalid_argument{"onComplete"};
    CoroutineHandler::Start(
        Until([operation = _operation, disposed = _disposed] { return disposed || operation->isDone; }),
        [operation = _operation, onComplete] { onComplete(operation); });
    return *this;
}

std::string LoadableAsyncOperation::identifier() const {
    return _operation ? std::to_string(std::hash<Operation>{}(_operation)) : "";
}

// `_disposed` is tested first because it is what guards a null operation.
bool LoadableAsyncOperation::isDone() const { return _disposed || _operation->isDone; }

float LoadableAsyncOperation::progress() const { return _operation ? _operation->progress : 1; }

Routine LoadableAsyncOperation::GetEnumerator() { return WaitUntilDone(shared_from_this()); }

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    LoadableAsyncOperation::Operation operation,
    std::function<void(const LoadableAsyncOperation::Operation&)> callback) {
    // The caller may drop the result: the waiting routine holds the operation and the callback,
    // not this wrapper.
    return std::make_shared<LoadableAsyncOperation>(std::move(operation))
        ->OnComplete(std::move(callback))
        .shared_from_this();
}

}  // namespace game
