#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace whittle {

class Texture;

// Colour, float and texture properties for the lit shader. Scene files and callers name them;
// each name stands for a small id, so the renderer reads the properties it knows by their fixed
// ids each frame without a string lookup. The scenes use "_Color_" (a tint that wins over the
// main colour), "_Active" (the glow) and the main texture "_MainTex"; "_PaintTex" is a
// Paintable's paint.
class Material {
public:
    // The properties the engine reads; any other name gets the next free id when first named.
    enum Property : int { kColor, kTint, kActive, kMainTex, kPaintTex };
    static int PropertyId(const std::string& property);

    std::string name;

    void SetColor(int property, const Color& c) { Set(colors_, property, c); }
    void SetColor(const std::string& property, const Color& c) { SetColor(PropertyId(property), c); }
    Color GetColor(int property) const;
    Color GetColor(const std::string& property) const { return GetColor(PropertyId(property)); }
    bool HasColor(int property) const { return Find(colors_, property) != nullptr; }
    void SetFloat(int property, float v) { Set(floats_, property, v); }
    void SetFloat(const std::string& property, float v) { SetFloat(PropertyId(property), v); }
    float GetFloat(int property) const;
    float GetFloat(const std::string& property) const { return GetFloat(PropertyId(property)); }
    void SetTexture(int property, std::shared_ptr<Texture> t) { Set(textures_, property, std::move(t)); }
    void SetTexture(const std::string& property, std::shared_ptr<Texture> t) {
        SetTexture(PropertyId(property), std::move(t));
    }
    std::shared_ptr<Texture> GetTexture(int property) const;
    std::shared_ptr<Texture> GetTexture(const std::string& property) const { return GetTexture(PropertyId(property)); }
    bool HasProperty(const std::string& property) const;

    Color color() const { return GetColor(kColor); }
    void SetMainColor(const Color& c) { SetColor(kColor, c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kMainTex, std::move(t)); }
    // Decal paint laid over the main texture (a Paintable's), premultiplied by its alpha.
    std::shared_ptr<Texture> paintTexture() const { return GetTexture(kPaintTex); }
    void SetPaintTexture(std::shared_ptr<Texture> t) { SetTexture(kPaintTex, std::move(t)); }

private:
    // A material holds a handful of properties, so a short list beats a tree.
    template <class T>
    using Table = std::vector<std::pair<int, T>>;

    template <class T>
    static const T* Find(const Table<T>& table, int property) {
        for (const auto& [id, value] : table)
            if (id == property) return &value;
        return nullptr;
    }
    template <class T>
    static void Set(Table<T>& table, int property, T value) {
        for (auto& [id, old] : table)
            if (id == property) {
                old = std::move(value);
                return;
            }
        table.emplace_back(property, std::move(value));
    }

    Table<Color> colors_;
    Table<float> floats_;
    Table<std::shared_ptr<Texture>> textures_;
};

}  // namespace whittle
