#pragma once
#include "platform/core/Math.h"

namespace whittle {

class MeshRenderer;
class Object;

// What the slicing station does to a piece it lets go: it falls, and it may show its cut colour.
class PieceDrop {
public:
    // A piece that already has a body keeps it rather than getting a second one.
    static void GiveBody(Object& piece);
    // The renderer's own material takes the colour and loses its main texture.
    static void Recolour(MeshRenderer& renderer, const Color& color);
};

}  // namespace whittle
