/*
 * Maps property names to ids and looks values up by id, falling back to Color(1), zero or a null
 * texture when unset.
 */
#include "platform/render/Material.h"

#include <mutex>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace whittle {

int Material::PropertyId(const std::string& property) {
    // A name may first be seen on any thread; the table only grows, so an id never changes.
    static std::mutex mutex;
    static std::unordered_map<std::string, int> ids = {
        {"_Color", kColor}, {"_Color_", kTint}, {"_Active", kActive}, {"_MainTex", kMainTex}, {"_PaintTex", kPaintTex}};
    std::lock_guard lock(mutex);
    // The size is read before the insert, so the first name beyond the five seeded ones gets id 5.
    // Seeded ids must fill 0 to 4, or new ids would clash.
    return ids.try_emplace(property, static_cast<int>(ids.size())).first->second;
}

Color Material::GetColor(int property) const {
    const Color* c = Find(colors_, property);
    return c ? *c : Color(1);
}

float Material::GetFloat(int property) const {
    const float* v = Find(floats_, property);
    return v ? *v : 0.0f;
}

std::shared_ptr<Texture> Material::GetTexture(int property) const {
    const auto* t = Find(textures_, property);
    return t ? *t : nullptr;
}

bool Material::HasProperty(const std::string& property) const {
    // Asking about an unknown name also gives it an id.
    const int id = PropertyId(property);
    return Find(colors_, id) || Find(floats_, id) || Find(textures_, id);
}

}  // namespace whittle
