#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/paint/DecalProjection.h"

namespace whittle {

class Texture;

// A decal and the stamps that paint it into every Paintable within its box. The box is centred
// on the stamp's position, `size` wide (right), high (up) and deep (forward, the way it projects).
class DecalPainter : public Component {
public:
    std::shared_ptr<Texture> shape;  // its alpha is the decal's outline; empty: a round spot
    Color color{1, 1, 1, 1};
    vec3 size{0.2f, 0.2f, 0.2f};
    float opacity = 1;
    // Degrees the shape may turn about its forward axis, chosen by each stamp's seed.
    float angleJitter = 0;

    // `pressure` is a percentage of `opacity`; a preview shows in this frame only and changes no
    // texture. Both return the texels whose colour the stamp changed.
    int PointStamp(bool preview, int priority, float pressure, int seed, const vec3& position, const quat& rotation);
    // The decal swept from `start` to `end`.
    int LineStamp(bool preview, int priority, float pressure, int seed, const vec3& start, const vec3& end,
                  const quat& rotation);

    // One stamp of a batch: a point where `start` equals `end`.
    struct Stroke {
        vec3 start{0};
        vec3 end{0};
        quat rotation{1, 0, 0, 0};
    };
    // The strokes stamped in order with the same values, as that many stamp calls would, with
    // each Paintable finding what they cover on the job system's threads.
    int Stamps(bool preview, int priority, float pressure, int seed, std::span<const Stroke> strokes);

private:
    DecalProjection Projection(float pressure, int seed, const vec3& start, const vec3& end,
                               const quat& rotation) const;
    int Stamp(bool preview, int priority, float pressure, int seed, const vec3& start, const vec3& end,
              const quat& rotation);
    static int PaintAll(std::span<const DecalProjection> projections, bool preview, int priority);
};

}  // namespace whittle
