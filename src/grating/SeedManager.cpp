/*
 * Makes seeds jump out of a piece once a tool point has cut deep enough beside them. Check picks
 * the seeds by position and Jump detaches each one and gives it a body, so a seed that has jumped
 * is no longer a child and later checks pass it by.
 */
#include "grating/SeedManager.h"

#include <cmath>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"

namespace whittle {

Ref<SeedManager> SeedManager::singleton;

namespace {

float RadiusAboutX(vec3 p) { return std::hypot(p.y, p.z); }

}  // namespace

void SeedManager::Awake() { ClaimSingleton(singleton, *this); }

void SeedManager::Check(vec3 position) {
    float r = RadiusAboutX(position);
    // A jump leaves the children, so take them as they are before any jumps.
    std::vector<Transform*> seeds = transform().children();
    for (Transform* seed : seeds) {
        vec3 p = seed->position();
        // Both tests are strict. For a point at y 3, z 4 the radius is 5: a seed at radius 6
        // within the band jumps, one at exactly 5 stays.
        if (std::abs(p.x - position.x) < distance && RadiusAboutX(p) > r) Jump(seed->object());
    }
}

void SeedManager::Jump(Object& obj) {
    obj.transform().SetParent(nullptr, true);
    Rigidbody& body = obj.Add<Rigidbody>();
    // Set before the push, because an impulse changes speed by impulse over mass: 40 on a mass of
    // 2 gives 20.
    body.mass = seedMass;
    body.AddForce(Math::Up() * kJumpImpulse, ForceMode::Impulse);
}

WHITTLE_COMPONENT(SeedManager) {
    type.Field("distance", &SeedManager::distance).Field("seedMass", &SeedManager::seedMass);
}

}  // namespace whittle
