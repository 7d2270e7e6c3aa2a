#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/OverlayBatch.h"

namespace whittle {

class Mesh;
class Material;

// One sub-mesh to draw with one material.
struct RenderItem {
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<const Material> material;
    mat4 localToWorld{1};
    bool castsShadow = true;
};

struct DebugLine {
    vec3 from, to;
    Color color;
};

// Everything a backend needs for one frame, gathered from the world by the RenderSystem.
struct RenderFrame {
    int width = 0, height = 0;  // pixels
    bool hasCamera = false;
    mat4 view{1}, projection{1};
    vec3 cameraPosition{0}, cameraForward{0, 0, 1};
    bool orthographic = false;
    Color background{0, 0, 0, 1};
    vec3 lightDirection{0, -1, 0};  // the way the light travels
    Color lightColor{1};
    Color ambientColor{0.4f, 0.4f, 0.4f, 1};
    float time = 0;  // game time, for the glow's pulse
    bool shadows = false;
    int shadowMapSize = 1024;      // texels on a side
    mat4 shadowViewProjection{1};  // world to the key light's clip space
    std::vector<RenderItem> items;
    std::vector<DebugLine> lines;
    const std::vector<OverlayBatch::Draw>* overlay = nullptr;
};

}  // namespace whittle
