#pragma once
#include <btBulletDynamicsCommon.h>

namespace whittle {

// Bullet's two worlds: the simulation of the bodies and of the solid colliders without a body, and
// the query world of every collider in play (rays, trigger overlaps, the pointer).
struct BulletWorlds {
    static constexpr btScalar kFriction = 0.6f;

    BulletWorlds() { dynamics.setGravity(btVector3(0, 0, 0)); }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    // Queries keep no pairs of their own: overlaps are tested where they are asked for.
    btNullPairCache noPairs;
    btDbvtBroadphase queryBroadphase{&noPairs};
    btCollisionDispatcher queryDispatcher{&config};
    btCollisionWorld queries{&queryDispatcher, &queryBroadphase, &config};
};

}  // namespace whittle
