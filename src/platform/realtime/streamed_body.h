#pragma once

#include "platform/realtime/network_view.h"

namespace platform {

/// Beside a NetworkView and a RigidBody: keeps the other players' copies of a loose prop where its owner has it.
class StreamedBody : public engine::Component, public Streamed {
public:
    Payload WriteStream() override;
    void ReadStream(const Payload& record, double sentAt) override;
};

}  // namespace platform
