/*
 * Runs the one client for the whole program. `Install` hooks it into the frame loop, where each
 * frame polls it and, at the stream rate, sends the states of our views. Scene loads, whether our
 * own or following the master, put the client on hold until the new scene is ready. If no relay is
 * configured, connecting starts one in this process.
 */
#include "platform/realtime/realtime.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "platform/device/device.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/relay/relay_server.h"
#include "platform/storage/settings.h"

namespace platform {

using namespace engine;

namespace {

std::unique_ptr<RelayServer> ownRelay;
bool sceneSync = false;
std::shared_ptr<SceneOperation> sceneLoad;
double streamInterval = 0;
double nextStream = 0;

std::string LocalRelayAddress() {
    const wire::Address address{"127.0.0.1", static_cast<std::uint16_t>(Settings::GetInt("relay.local_port"))};
    // A running relay is reused by later connections; a failed start is tried again next time.
    // After a failure the configured port is used, where the other copy listens.
    if (!ownRelay) ownRelay = RelayServer::Start(address);  // Fails just when another copy has the port.
    return fmt::format("{}:{}", address.host, ownRelay ? ownRelay->Port() : address.port);
}

bool BeginSceneLoad(const std::string& name) {
    sceneLoad = World::LoadScene(name);
    // `Serve` lifts the hold once the load is done. A load that cannot begin leaves no hold
    // behind.
    Realtime::Client().Hold(sceneLoad != nullptr);
    return sceneLoad != nullptr;
}

void FollowMaster(const std::string& scene) {
    if (!sceneSync || scene == World::ActiveScene().Name()) return;
    // Without a filter every scene is allowed. A refused scene does not begin to load, and a
    // failed load is reported in the same way.
    if ((Realtime::sceneFilter && !Realtime::sceneFilter(scene)) || !BeginSceneLoad(scene)) {
        Log::Warning("The room's master has loaded a scene that this room does not play");
        Realtime::OnSceneRefused.Raise(scene);
    }
}

void Serve() {
    RealtimeClient& client = Realtime::Client();
    if (sceneLoad && sceneLoad->isDone) {  // In the last frame, so its components have started.
        sceneLoad.reset();
        // Comes before `Poll`, so that the client is already released in this frame.
        client.Hold(false);
    }
    client.Poll();

    const double now = Clock::PreciseUnscaledTime();
    if (client.InRoom() && now >= nextStream) {
        // Keeps the beat without catching up on missed rounds. With an interval of 0.1 and a round
        // due at 5.0, sending at 5.03 sets 5.1, but sending at 7.0 sets 7.0.
        nextStream = std::max(nextStream + streamInterval, now);
        NetworkView::SendStreams();
    }
}

void Shutdown() {
    // The client must leave first, while the relay it may be connected to still exists.
    Realtime::Client().Disconnect();
    ownRelay.reset();
}

}  // namespace

void Realtime::Install() {
    FrameLoop::Add(Stage::Services, Serve);
    FrameLoop::Add(Stage::Shutdown, Shutdown);
    Client().OnRoomScene.Add(FollowMaster);
    NetworkView::Attach(Client());
    if (const auto relay = wire::Address::Parse(Settings::GetString("relay.address"))) Device::DependOn(relay->host);
}

RealtimeClient& Realtime::Client() {
    static RealtimeClient client;
    return client;
}

bool Realtime::Connect(std::string gameVersion) {
    // A rate below 1 counts as 1, which also rules out dividing by zero; a rate of 10 gives 0.1
    // seconds.
    streamInterval = 1 / std::max(1.f, Settings::GetFloat("relay.stream_rate"));
    const std::string address = Settings::GetString("relay.address");
    return Client().Connect({.address = address.empty() ? LocalRelayAddress() : address,
                             .gameVersion = std::move(gameVersion),
                             .timeout = Settings::GetFloat("relay.timeout")});
}

void Realtime::SetSceneSync(bool on) { sceneSync = on; }

bool Realtime::LoadScene(const std::string& name) {
    if (!BeginSceneLoad(name)) return false;
    // The room hears of the scene only after the load has begun here, and only from the master.
    if (sceneSync && Client().IsMaster()) Client().SendInRoom(wire::SetScene{name});
    return true;
}

}  // namespace platform
