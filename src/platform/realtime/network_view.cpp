/*
 * Ties objects to ids that are the same for all players, through one map from id to view. Ids come
 * in blocks of `kViewIdsPerPlayer`: the first is the level's, and each player allocates from the
 * block of their own number. Creation, destruction, remote calls and stream records arrive as
 * client events, find their view in the map and act on it. Outgoing traffic starts from the
 * owner's side, with `SendStreams` visiting the views that are ours.
 */
#include "platform/realtime/network_view.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "platform/realtime/realtime.h"

namespace platform {

using namespace engine;
using wire::Relayed;

namespace {

/// Other players cannot create objects beyond this many views.
constexpr std::size_t kMaxViews = 4096;

// An entry can outlast its view until `LivingViews` sweeps it out. `Find` returns an empty
// reference for it, so its id already counts as free.
std::map<int, Ref<NetworkView>> views;

/// Ordered by id, and a copy: whoever is told of one may add or destroy others.
std::vector<Ref<NetworkView>> LivingViews() {
    std::erase_if(views, [](const auto& entry) { return !entry.second; });
    const auto living = views | std::views::values;
    return {living.begin(), living.end()};
}

Ref<NetworkView> Instantiate(const std::string& templateName, Vec3 position, Quat rotation) {
    // With the prefix in front, "Cube" can only mean "Network/Cube", whatever name another player
    // sends.
    const Template recipe = Resources::FindTemplate(std::string(NetworkView::kTemplatePrefix) + templateName);
    return recipe ? recipe.Instantiate(position, rotation).GetOrAdd<NetworkView>() : Ref<NetworkView>();
}

void ReceiveCreation(const Relayed<wire::CreateObject>& notice) {
    const auto& [viewId, templateName, position, rotation] = notice.message;
    // Wrapping the numbers in a `Payload` borrows its check for finite, moderate values. The id
    // must also be unused, so that a notice cannot displace an existing view.
    const bool sound =
        Payload{position, rotation}.Is<Vec3, Quat>() && !NetworkView::Find(viewId) && LivingViews().size() < kMaxViews;
    const Construction construction;
    if (const auto view = sound ? Instantiate(templateName, position, Normalized(rotation)) : nullptr) {
        view->SetViewId(viewId);
    } else {
        Log::Warning("Dropped an object that player {} tried to create", notice.sender.number);
    }
}

void ReceiveDestruction(const Relayed<wire::DestroyObject>& notice) {
    if (const auto view = NetworkView::Find(notice.message.viewId)) Destroy(Ref(view->Object()));
}

void ReceiveRecord(const Relayed<wire::StreamRecord>& notice) {
    const auto view = NetworkView::Find(notice.message.viewId);
    // A view of our own is skipped, since its state here is the one that others follow.
    const auto streamed = view && !view->IsMine() ? view->Object().Get<Streamed>() : nullptr;
    if (streamed) view->Guarded([&] { streamed->ReadStream(notice.message.values, notice.message.sentAt); });
}

void RemoveObjectsOf(const RoomPlayer& leaver) {
    for (const Ref<NetworkView>& view : LivingViews()) {
        // Each client clears up for itself when it hears of the leaving, so no destruction is
        // sent.
        if (Sender{.number = leaver.number}.Owns(view->ViewId())) Destroy(Ref(view->Object()));
    }
}

}  // namespace

void NetworkView::Attach(RealtimeClient& client) {
    client.OnRemoteCall.Add(ReceiveCall);
    client.OnStreamRecord.Add(ReceiveRecord);
    client.OnObjectCreated.Add(ReceiveCreation);
    client.OnObjectDestroyed.Add(ReceiveDestruction);
    client.OnPlayerLeft.Add(RemoveObjectsOf);
}

NetworkView& NetworkView::AddToLevel(SceneObject& object) {
    static Ref<Scene> level;
    static int lastId = 0;
    // A new scene starts again at 1. Builders must therefore add their views in the same order
    // everywhere for the ids to agree.
    if (level != &object.OwningScene()) lastId = 0;
    level = object.OwningScene();
    // The level's ids must stay below the first player's block, and 0 is kept for "no id".
    if (++lastId >= kViewIdsPerPlayer) throw std::length_error("The level has too many network views");

    NetworkView& view = object.GetOrAdd<NetworkView>();
    view.SetViewId(lastId);
    return view;
}

Ref<NetworkView> NetworkView::Find(int viewId) {
    const auto found = views.find(viewId);
    return found == views.end() ? nullptr : found->second;
}

Ref<SceneObject> NetworkView::CreateEverywhere(const std::string& templateName, Vec3 position, Quat rotation) {
    if (!Realtime::Client().InRoom()) return nullptr;
    const Construction construction;
    const Ref<NetworkView> view = Instantiate(templateName, position, rotation);
    // A wrong name is a mistake of the local caller and throws, whereas one from another player is
    // only logged.
    if (!view) throw std::invalid_argument("There is no network template named " + templateName);
    // When no id is free, the object still exists, but only here and without an id.
    if (view->AllocateViewId()) {
        Realtime::Client().SendInRoom(wire::CreateObject{view->_viewId, templateName, position, rotation});
    }
    return view->Object();
}

void NetworkView::SetViewId(int viewId) {
    // Another view may have taken over the id since, and its entry must stay.
    if (Find(_viewId) == this) views.erase(_viewId);
    _viewId = viewId;
    // `AllocateViewId` sets this flag again after its call; an id set in any other way is not ours
    // by allocation.
    _allocatedHere = false;
    if (viewId != 0) views[viewId] = this;
}

bool NetworkView::AllocateViewId() {
    // Goes round the block instead of taking the lowest free id, which the others may not have seen destroyed yet.
    static int lastOffset = 0;
    const int block = Realtime::Client().PlayerNumber() * kViewIdsPerPlayer;
    // Outside a room the player number gives no positive block, and the loop does not run.
    // Otherwise it tries each offset once: after 5 comes 6, and after the last comes 0.
    for (int tries = 0; block > 0 && tries < kViewIdsPerPlayer; ++tries) {
        lastOffset = (lastOffset + 1) % kViewIdsPerPlayer;
        if (Find(block + lastOffset)) continue;
        SetViewId(block + lastOffset);
        _allocatedHere = true;
        return true;
    }
    return false;
}

bool NetworkView::IsMine() const {
    if (_viewId == 0 || _allocatedHere) return true;
    // Only level ids are left to decide here; an id in a player's block that was not allocated
    // here belongs to someone else.
    return _viewId < kViewIdsPerPlayer && (Realtime::Client().IsMaster() || !Realtime::Client().InRoom());
}

void NetworkView::DestroyEverywhere() {
    // Ownership is tested first, so a refused call does not set the flag. The flag keeps a
    // repeated call from sending a second notice.
    if (!IsMine() || std::exchange(_destroyedEverywhere, true)) return;
    if (_viewId != 0) Realtime::Client().SendInRoom(wire::DestroyObject{_viewId});
    Destroy(Ref(Object()));
}

void NetworkView::CallOthers(std::string name, Payload arguments) {
    Realtime::Client().SendInRoom(wire::RemoteCall{_viewId, std::move(name), std::move(arguments)});
}

void NetworkView::ReceiveCall(const Relayed<wire::RemoteCall>& call) {
    const Ref<NetworkView> view = Find(call.message.viewId);
    if (!view) return;
    view->Guarded([&] {
        const auto answer = view->_answers.find(call.message.name);
        // The owner is checked before the answer runs. The answer itself returns false, without
        // calling its method, when the argument types do not fit.
        if (!call.sender.Owns(view->_viewId) || answer == view->_answers.end() ||
            !answer->second(call.message.arguments)) {
            Log::Warning("Dropped a remote call from player {} to view {}", call.sender.number, view->_viewId);
        }
    });
}

void NetworkView::SendStreams() {
    RealtimeClient& client = Realtime::Client();
    for (const Ref<NetworkView>& view : LivingViews()) {
        // The list is a copy, so a view may have been destroyed by the `WriteStream` of an earlier
        // one.
        const auto streamed =
            view && view->IsActiveAndEnabled() && view->IsMine() ? view->Object().Get<Streamed>() : nullptr;
        if (!streamed) continue;
        view->Guarded([&] {
            Payload record = streamed->WriteStream();
            if (record.Size() > 0)
                client.SendInRoom(wire::StreamRecord{view->_viewId, client.ServerTime(), std::move(record)});
        });
    }
}

}  // namespace platform
