#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace whittle {

class Texture;

// Named colour, float and texture properties for the lit shader. The scenes use "_Color_",
// "_Active" (the glow) and the main texture "_MainTex"; "_PaintTex" is a Paintable's paint.
class Material {
public:
    std::string name;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, std::shared_ptr<Texture>> textures;

    void SetColor(const std::string& property, const Color& c) { colors[property] = c; }
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats[property] = v; }
    float GetFloat(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> t) { textures[property] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    Color color() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    // Decal paint laid over the main texture (a Paintable's), premultiplied by its alpha.
    std::shared_ptr<Texture> paintTexture() const { return GetTexture("_PaintTex"); }
    void SetPaintTexture(std::shared_ptr<Texture> t) { SetTexture("_PaintTex", std::move(t)); }
};

}  // namespace whittle
