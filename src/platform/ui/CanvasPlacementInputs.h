#pragma once
#include <cstdint>
#include <vector>

namespace whittle {

class Camera;
class Canvas;
class Object;

// Everything the placement of the interface reads, as one comparable record: the screen, the
// main camera's pose and projection, each root canvas's fields, and each element's rectangle,
// components and world stamp in the order they are placed. Equal records give equal poses.
class CanvasPlacementInputs {
public:
    static CanvasPlacementInputs Read(const Camera& camera, const std::vector<Canvas*>& roots);
    bool operator==(const CanvasPlacementInputs& other) const = default;

private:
    void Add(uint64_t word) { words_.push_back(word); }
    void Add(float value);
    void Add(const void* pointer) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }
    void AddElement(const Object& element);

    std::vector<uint64_t> words_;
};

}  // namespace whittle
