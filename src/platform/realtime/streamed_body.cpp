/*
 * Sends a body's motion as one record, and steers a copy towards where that record puts the body
 * by now. `ReadStream` takes the values by position, so their order must match `WriteStream`.
 */
#include "platform/realtime/streamed_body.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "platform/realtime/realtime.h"

namespace platform {

using namespace engine;

namespace {

constexpr float kSnapDistance = 3;       // Metres.
constexpr float kSharePerRecord = 0.5f;  // Of a smaller error.
constexpr float kLongestLag = 0.5f;      // Seconds.

}  // namespace

Payload StreamedBody::WriteStream() {
    const Ref<RigidBody> body = Object().Get<RigidBody>();
    return body ? Payload{body->Position(), body->Rotation(), body->Velocity(), body->AngularVelocity()} : Payload{};
}

void StreamedBody::ReadStream(const Payload& record, double sentAt) {
    const Ref<RigidBody> body = Object().Get<RigidBody>();
    if (!body || !record.Is<Vec3, Quat, Vec3, Vec3>()) return;

    // The lower bound of zero keeps a record stamped ahead of the local estimate from pushing the
    // body back along its velocity.
    const float lag = Clamp(static_cast<float>(Realtime::Client().ServerTime() - sentAt), 0, kLongestLag);
    const Vec3 position = record.Get<Vec3>(0) + record.Get<Vec3>(2) * lag;
    // An error of 2 m is halved to 1 m, while one of 3 m or more is closed at once.
    const float share = Distance(body->Position(), position) < kSnapDistance ? kSharePerRecord : 1;
    body->SetPosition(Lerp(body->Position(), position, share));
    body->SetRotation(Slerp(body->Rotation(), Normalized(record.Get<Quat>(1)), share));
    body->SetVelocity(record.Get<Vec3>(2));
    body->SetAngularVelocity(record.Get<Vec3>(3));
}

}  // namespace platform
