/*
 * Start gives the renderer a material of its own, and Update sets that material's glow flag every
 * frame by comparing the game time with the deadline.
 */
#include "cutting/Warn.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {

void Warn::Start() {
    renderer = Get<MeshRenderer>();
    renderer->material();  // makes the first material this renderer's own
    // Taken after the call above, or the flag could be set on a material that other renderers
    // share.
    mat = renderer->materials()[0];
}

void Warn::Update() {
    // The comparison is strict: at exactly the deadline the material is still plain.
    const bool glow = time < Time::time();
    mat->SetFloat(Material::kActive, glow ? 1.0f : 0.0f);
    renderer->materials()[0] = mat;
    if (glow) Log::Debug("work");
}

// Before Start there is no material, which reads as not glowing.
bool Warn::glowing() const { return mat && mat->GetFloat(Material::kActive) > 0.5f; }

WHITTLE_COMPONENT(Warn) {
    type.Field("active", &Warn::active)
        .Field("time", &Warn::time)
        .Field("timeOffset", &Warn::timeOffset)
        .Check([](const Warn& w, const SceneCheck& s) {
            const MeshRenderer* r = w.Get<MeshRenderer>();
            if (!r || r->sharedMaterials.empty()) s.Fail("type", "needs a MeshRenderer with a material on its object");
        });
}

}  // namespace whittle
