#pragma once
#include "platform/core/WorldSystem.h"

namespace whittle {

class Canvas;
class Object;

// Fills the overlay batch with the interface each frame: root canvases by sorting order, each in
// hierarchy order, so later elements draw on top. Needs no GPU.
class InterfaceRenderer : public WorldSystem {
public:
    void Render() override;
    static void DrawCanvas(const Canvas& canvas);

private:
    static void DrawElement(const Object& element);
};

}  // namespace whittle
