/*
 * Turns a stroke into a grating: a grated copy appears, particles and a sound play, and the
 * controller shrinks the piece. A grating needs both flags, active from the held pointer in Update
 * and activeTwo from Activate, and Grate clears the second so that one arming gives one grating.
 * The count in objecti picks the template and decides when the part ends.
 */
#include "grating/GraterManager.h"

#include "flow/VibrationManager.h"
#include "flow/Manager.h"
#include "flow/Tags.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Registry.h"
#include "table/TableManager.h"

namespace whittle {

void GraterManager::Update() {
    if (Input::pressed()) active = true;
    // The release is tested after the press, so a press and release within one frame leave the
    // grater inactive.
    if (Input::released() || Input::cancelled()) active = false;
}

void GraterManager::OnTriggerEnter(Collider& other) {
    if (!other.object().CompareTag(Tags::Gratable) || !active || !activeTwo) return;
    // Once the templates are used up the piece is gone: a late stroke grates nothing.
    if (objecti >= static_cast<int>(objects.size())) return;
    Grate();
}

void GraterManager::Activate() { activeTwo = true; }

// Runs as a sequence, so the last grated piece stays in view for kEndDelay before the part
// changes.
Sequence GraterManager::NextPart() {
    co_await Wait(kEndDelay);
    Manager::singleton->NextPart();
}

void GraterManager::Grate() {
    quat turn = SpawnRotation();
    Object& copy = Instantiate(*objects[objecti], position->transform().position(), turn);
    // Counted before the test below, so the third grating, made from objects[2], is the one that
    // compares equal to 3.
    objecti++;
    PlayParticle();
    VibrationManager::PlaySound(SoundCue::Scrape);
    if (controller.alive()) controller->AddGratedObject(copy);
    // Equality rather than "at least" keeps a fourth grating, possible with more templates during
    // the delay, from replacing the table's piece and starting a second end.
    if (objecti == kGratingsToTable) {
        // A practice scene has no table to take the piece.
        if (TableManager::singleton.alive()) TableManager::singleton->beet = &copy;
        StartSequence(NextPart());
    }
    activeTwo = false;
    Log::Debug("Works");
    if (controller.alive()) controller->Down();
}

quat GraterManager::SpawnRotation() const {
    // The three draws are separate statements because the order in which function arguments are
    // evaluated is not fixed in C++; this way x, y and z take their random numbers in a set order.
    float x = Random::Range(randStart.x, randEnd.x);
    float y = Random::Range(randStart.y, randEnd.y);
    float z = Random::Range(randStart.z, randEnd.z);
    quat base = useRotation ? Math::Euler(rotation) : position->transform().rotation();
    // The random turn stands on the right, so it is applied within the base turn's own axes.
    return base * Math::Euler(x, y, z);
}

void GraterManager::PlayParticle() {
    particle->object().SetActive(true);
    // Rewinding first lets a grating restart the effect when the previous one is still playing.
    particle->Rewind();
    particle->Play();
}

// The controller may stay unset, so there is no blanket demand for references here; the check
// below tests the needed ones by hand.
WHITTLE_COMPONENT(GraterManager) {
    type.Field("particle", &GraterManager::particle)
        .Field("position", &GraterManager::position)
        .Field("objects", &GraterManager::objects)
        .Field("objecti", &GraterManager::objecti)
        .Field("controller", &GraterManager::controller)
        .Field("useRotation", &GraterManager::useRotation)
        .Field("rotation", &GraterManager::rotation)
        .Field("useRandomRotation", &GraterManager::useRandomRotation)
        .Field("randStart", &GraterManager::randStart)
        .Field("randEnd", &GraterManager::randEnd)
        .Field("active", &GraterManager::active)
        .Field("activeTwo", &GraterManager::activeTwo)
        .Needs<Manager>()
        .Check([](const GraterManager& g, const SceneCheck& s) {
            if (!g.particle.alive()) s.Fail("particle", "needs a reference, found none");
            if (!g.position.alive()) s.Fail("position", "needs a reference, found none");
            s.AtLeast(g.objects, GraterManager::kGratingsToTable, "objects",
                      "(a grated piece for each grating up to the table's)");
            for (size_t i = 0; i < g.objects.size(); ++i)
                if (!g.objects[i].alive()) s.Fail("objects/" + std::to_string(i), "needs a reference, found none");
            s.Within(g.objecti, 0, static_cast<int>(g.objects.size()), "objecti", "the gratings so far");
        });
}

}  // namespace whittle
