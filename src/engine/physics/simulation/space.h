#pragma once

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/layers.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/contact_book.h"
#include "engine/physics/simulation/shape.h"

namespace engine {
class WheelCollider;
}

namespace engine::simulation {

class Link;

enum class Role { Dynamic, Fixed, Trigger };

/// The one simulated world: who is in it, and the order of a step.
class Space {
public:
    static Space& Get();

    // The frame

    /// Puts interpolated objects back at their bodies' poses.
    void BeforeStep() { Show(1); }
    void Step(float duration);
    void Show(float fraction);

    // Membership. Changes are gathered, and take hold at the next step or Refresh.

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Shape& shape);
    void Remove(Shape& shape);
    void Invalidate() { _isStale = true; }
    void Refresh();
    void ReleaseLinksOf(const Body& body);
    /// The nearest body on the object or above it.
    Body* FindBody(const SceneObject& object) const;

    // The library's objects

    void Insert(btCollisionObject& object, Role role);
    void Extract(btCollisionObject& object);
    void Move(btCollisionObject& object, const btTransform& place);
    void ForgetContactsOf(btCollisionObject& object);
    btDiscreteDynamicsWorld& Dynamics() { return _world; }

    // Searches, by bounding box. `visit` must not change the space.

    template <typename Visit>
    void ForEachObjectIn(const Bounds& bounds, Visit visit) {
        struct Visitor : btBroadphaseAabbCallback {
            Visit& visit;
            explicit Visitor(Visit& call) : visit(call) {}
            bool process(const btBroadphaseProxy* proxy) override {
                visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
                return true;
            }
        } visitor(visit);
        _broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), visitor);
    }
    template <typename Visit>
    void ForEachShapeIn(const Bounds& bounds, Visit visit) {
        ForEachObjectIn(bounds, [&](const btCollisionObject& object) {
            if (const Body* body = Body::Of(object)) {
                for (Shape* piece : body->Pieces()) visit(*piece);
            } else {
                visit(*Shape::Of(*object.getCollisionShape()));
            }
        });
    }

    void SetLayersCollide(int first, int second, bool collide);
    bool LayersCollide(int first, int second) const { return !_ignoredLayers[first].Has(second); }

    std::vector<Link*> links;
    std::vector<WheelCollider*> wheels;
    ContactBook contacts;

private:
    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::internalSingleStepSimulation;
        /// The library's continuous detection is not used: see StopTunnelling.
        void createPredictiveContacts(btScalar) override {}
    };

    Space();

    void FollowObjects();
    int CountSubsteps(float duration);
    void Substep(float duration);
    void StopTunnelling(Body& body);
    void PublishPoses();
    void WakeAround(const btCollisionObject& object);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    World _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    std::vector<Body*> _bodies;
    std::unordered_map<const SceneObject*, Body*> _bodyOfObject;
    std::vector<Body*> _stepping;  ///< The dynamic and the moving kinematic ones, during a step.
    std::vector<Body*> _shown;     ///< Those whose objects the last step moved, parents first.
    std::vector<Shape*> _shapes;   ///< By id.
    int _nextShapeId = 1;
    bool _isStale = false;
    std::array<LayerMask, kLayerCount> _ignoredLayers{};
};

}  // namespace engine::simulation
