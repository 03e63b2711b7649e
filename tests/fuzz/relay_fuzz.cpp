/*
 * Lets arbitrary input play four peers of a relay while a fifth sits in a room of its own that
 * holds a secret. The outlet takes everything the relay sends and aborts on an unreadable notice,
 * a leaked secret or a closed bystander. Setup comes first, so the input starts with two peers
 * already sharing a room.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "platform/realtime/relay/relay.h"

using namespace platform;
using namespace platform::wire;

namespace {

constexpr PeerId kPeers = 4;
// The input picks peers from 0 to 3, so it can never speak for number 4.
constexpr PeerId kBystander = kPeers;
constexpr std::string_view kSecret = "\x01top secret\x02";

/// Whatever the others send, the relay says only what a client can read, keeps the secret and keeps the bystander.
struct WatchfulOutlet : Outlet {
    void Send(PeerId, const Bytes& bytes, Delivery) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!DecodeNotice(bytes) || (!secretWasGuessed && text.find(kSecret) != text.npos)) std::abort();
    }
    void Close(PeerId peer, DisconnectCause) override {
        if (peer == kBystander) std::abort();
    }

    bool secretWasGuessed = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enum TransportEvent::Kind;
    WatchfulOutlet outlet;
    // Input that contains the secret itself may have it echoed back, which is no leak.
    outlet.secretWasGuessed = std::string_view(reinterpret_cast<const char*>(data), size).find(kSecret) != kSecret.npos;
    // Limits this low can be reached within a short input.
    Relay relay(outlet, {.rooms = 4, .cachedEvents = 4, .creditSavings = 400});
    double now = 0;
    const auto say = [&](PeerId peer, const Bytes& bytes) {
        relay.Handle({.kind = Received, .peer = peer, .bytes = bytes}, now);
    };
    const auto arrive = [&](PeerId peer) {
        relay.Handle({.kind = Opened, .peer = peer}, now);
        say(peer, EncodeRequest(Hello{}));
    };

    for (PeerId peer = 0; peer <= kBystander; ++peer) arrive(peer);
    say(kBystander, EncodeRequest(CreateRoom{"s", {4, {{"k", std::string(kSecret)}}, {"k"}, "k"}}));
    say(0, EncodeRequest(CreateRoom{.name = "a"}));
    say(1, EncodeRequest(JoinRoom{.name = "a"}));

    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        const auto peer = input.ConsumeIntegralInRange<PeerId>(0, kPeers - 1);
        switch (input.ConsumeIntegralInRange(0, 7)) {
            // A peer may arrive again without having left, so the relay also sees repeated
            // openings and greetings.
            case 0: arrive(peer); break;
            case 1: relay.Handle({.kind = Closed, .peer = peer}, now); break;
            // Time moves only here, by 0.4 a tick; the two lambdas see it because they capture it
            // by reference.
            case 2: relay.Tick(now += 0.4); break;
            // Values 3 to 7 end here, so five steps in eight are raw messages of up to 255 bytes.
            default: say(peer, input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>()));
        }
    }
    return 0;
}
