/*
 * Passes arbitrary bytes as server messages to a client that has already joined a room with
 * another player, and polls after each one.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include "platform/realtime/realtime_client.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RealtimeClient client;
    client.eventFilter = [](const RoomEvent& event) { return event.data.Is<int, engine::Vec3, engine::Quat>(); };
    wire::RoomJoined joined{.number = 2};
    joined.room.players = {{1, "a"}, {2, "b"}};
    client.Receive(wire::EncodeNotice(joined), 0);

    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        // One byte gives the length, so a message has at most 255 bytes and the loop always
        // advances.
        client.Receive(input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>()), 1);
        client.Poll();
    }
    return 0;
}
