#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "platform/realtime/wire/messages.h"

namespace platform {

class RealtimeClient;

/// A component beside a NetworkView whose state the owner sends to the other players, several times a second.
class Streamed {
public:
    virtual ~Streamed() = default;

    /// An empty record is not sent.
    virtual Payload WriteStream() = 0;
    /// Only ever from the owner, but of any shape: check it with `Is`. `sentAt` is server time.
    virtual void ReadStream(const Payload& record, double sentAt) = 0;
};

/// Makes its object the same thing for every player of a room, under one id and with one owner. When the owner leaves,
/// the object goes too, except for the level's own objects: those belong to whoever is the master.
class NetworkView : public engine::Component {
public:
    /// Only templates registered under this prefix can be created by other players.
    static constexpr std::string_view kTemplatePrefix = "Network/";

    /// For a scene's builder: a view with the next of the level's ids, which come out the same on every machine.
    static NetworkView& AddToLevel(engine::SceneObject& object);
    static engine::Ref<NetworkView> Find(int viewId);
    /// An instance of the template `kTemplatePrefix + templateName`, whose root has a view, here and for all players
    /// present and to come. Empty outside a room.
    static engine::Ref<engine::SceneObject> CreateEverywhere(const std::string& templateName, engine::Vec3 position,
                                                             engine::Quat rotation = engine::kNoRotation);

    /// 0 until it is given one.
    int ViewId() const { return _viewId; }
    /// Takes the id that the owner announced.
    void SetViewId(int viewId);
    /// Takes a new id of the local player's. False outside a room.
    bool AllocateViewId();
    /// Also true while it has no id, and for the level's views outside a room.
    bool IsMine() const;

    /// Destroys its object for all players. For the owner only.
    void DestroyEverywhere();

    /// Calls the method that the other players' copies of this view answer `name` with. Does nothing outside a room.
    void CallOthers(std::string name, Payload arguments);
    /// `Answer("SyncState", this, &Cube::SyncState)`. A call counts only when it comes from the view's owner and has
    /// just the method's arguments.
    template <class Receiver, class... Args>
    void Answer(std::string name, Receiver* receiver, void (Receiver::*method)(Args...)) {
        _answers[std::move(name)] = [target = engine::Ref<Receiver>(receiver), method](const Payload& arguments) {
            if (!arguments.Is<std::decay_t<Args>...>()) return false;
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                if (target) ((*target).*method)(arguments.Get<std::decay_t<Args>>(Index)...);
            }(std::index_sequence_for<Args...>{});
            return true;
        };
    }

    // For `Realtime`.
    static void Attach(RealtimeClient& client);
    static void SendStreams();

private:
    static void ReceiveCall(const wire::Relayed<wire::RemoteCall>& call);

    int _viewId = 0;
    bool _allocatedHere = false;
    bool _destroyedEverywhere = false;
    std::map<std::string, std::function<bool(const Payload&)>> _answers;
};

}  // namespace platform
