/*
 * Turns stamp calls into DecalProjection records and offers them to every active Paintable in the
 * current world. Single stamps and batches both build their records in Projection and end in
 * PaintAll, which adds up the changed texels. A point is a line whose two ends coincide, so both
 * take the same path.
 */
#include "platform/paint/DecalPainter.h"

#include <cstdint>

#include "platform/core/World.h"
#include "platform/paint/DecalProjection.h"
#include "platform/paint/Paintable.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
// The same seed always turns the shape the same way, whatever else uses random numbers.
float SeedFraction(int seed) {
    // Unsigned arithmetic wraps, so any seed, negative ones included, is mixed the same way. The
    // addend keeps seed 0 from staying 0 through the shifts and multiplications.
    uint32_t x = static_cast<uint32_t>(seed) * 0x9E3779B9u + 0x7F4A7C15u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return static_cast<float>(x) / 4294967295.0f;
}
}  // namespace

int DecalPainter::PointStamp(bool preview, int priority, float pressure, int seed, const vec3& position,
                             const quat& rotation) {
    return Stamp(preview, priority, pressure, seed, position, position, rotation);
}

int DecalPainter::LineStamp(bool preview, int priority, float pressure, int seed, const vec3& start, const vec3& end,
                            const quat& rotation) {
    return Stamp(preview, priority, pressure, seed, start, end, rotation);
}

int DecalPainter::Stamp(bool preview, int priority, float pressure, int seed, const vec3& start, const vec3& end,
                        const quat& rotation) {
    const DecalProjection projection = Projection(pressure, seed, start, end, rotation);
    return PaintAll(std::span(&projection, 1), preview, priority);
}

int DecalPainter::Stamps(bool preview, int priority, float pressure, int seed, std::span<const Stroke> strokes) {
    std::vector<DecalProjection> projections;
    projections.reserve(strokes.size());
    // Every stroke gets the same seed and so the same jitter turn.
    for (const Stroke& stroke : strokes)
        projections.push_back(Projection(pressure, seed, stroke.start, stroke.end, stroke.rotation));
    return PaintAll(projections, preview, priority);
}

DecalProjection DecalPainter::Projection(float pressure, int seed, const vec3& start, const vec3& end,
                                         const quat& rotation) const {
    // Jitter is centred on zero: a fraction of 0.75 with angleJitter 40 turns the shape by 10
    // degrees. Multiplying on the right applies the turn in the decal's own frame, before
    // `rotation`.
    quat turned = rotation;
    if (angleJitter != 0)
        turned = rotation * Math::AngleAxis((SeedFraction(seed) - 0.5f) * angleJitter, Math::Forward());
    // Pressure scales opacity as a percentage: 50 with an opacity of 0.8 paints at 0.4.
    return DecalProjection(shape.get(), color, size, opacity * pressure / 100.0f, start, end, turned);
}

int DecalPainter::PaintAll(std::span<const DecalProjection> projections, bool preview, int priority) {
    if (!World::exists()) return 0;
    int changed = 0;
    // Each Paintable receives the whole batch in one call, so the strokes keep their order within
    // it.
    for (Paintable* paintable : World::current().FindComponents<Paintable>())
        if (paintable->isActiveAndEnabled()) changed += paintable->Paint(projections, preview, priority);
    return changed;
}

WHITTLE_COMPONENT(DecalPainter) {
    type.Field("shape", &DecalPainter::shape)
        .Field("color", &DecalPainter::color)
        .Field("size", &DecalPainter::size)
        .Field("opacity", &DecalPainter::opacity)
        .Field("angleJitter", &DecalPainter::angleJitter);
}

}  // namespace whittle
