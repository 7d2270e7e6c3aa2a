#include "platform/render/Material.h"

#include "platform/render/Texture.h"

namespace whittle {

Color Material::GetColor(const std::string& property) const {
    auto it = colors.find(property);
    return it != colors.end() ? it->second : Color(1);
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats.find(property);
    return it != floats.end() ? it->second : 0.0f;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    auto it = textures.find(property);
    return it != textures.end() ? it->second : nullptr;
}

bool Material::HasProperty(const std::string& property) const {
    return colors.count(property) || floats.count(property) || textures.count(property);
}

}  // namespace whittle
