/*
 * Compares the bytes DecalPainter leaves in a paint texture with those of a plain painter kept
 * here. Each stamp goes to both: the decal painter works on the scene's piece, while the reference
 * gets the same projection, mesh and matrix directly. Stamps pile up on both sides and neither is
 * cleared within a test, so an early difference can still show at the end. The tests vary the
 * thread count, pose, mesh, decal shape, priority and batching, and also require a minimum of
 * painted texels so that two blank textures cannot pass as equal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/jobs/JobSystem.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/DecalProjection.h"
#include "platform/paint/Paintable.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// The painter as first written: every vertex into decal space, every triangle of the painted
// sub-meshes rasterised unless its corners lie beyond one side of the box, each texel taking the
// triangle that covers it most (the first of equals), then "over" with priorities. The game's
// painter must paint exactly these bytes however it skips work or shares it out.
class ReferencePainter {
public:
    // Texels start as transparent black with the lowest possible priority, so a first stamp of any
    // priority may paint them.
    ReferencePainter(int width, int height, int paintedSubMeshes)
        : width_(width),
          height_(height),
          painted_(paintedSubMeshes),
          pixels_(static_cast<size_t>(width) * height * 4, 0),
          priority_(static_cast<size_t>(width) * height, std::numeric_limits<int16_t>::min()) {}

    // Works in three steps: vertices into decal space, triangles into best_, then best_ onto the
    // pixels. The mesh needs at least as many sub-meshes as the painter was told to paint.
    void Paint(const DecalProjection& projection, const Mesh& mesh, const mat4& localToWorld, int priority) {
        if (projection.empty()) return;
        const mat4 toDecal = projection.worldToDecal() * localToWorld;
        const vec3 lo = projection.region().min(), hi = projection.region().max();
        std::vector<vec3> q(mesh.vertices.size());
        std::vector<uint8_t> side(mesh.vertices.size());
        for (size_t i = 0; i < q.size(); ++i) {
            q[i] = vec3(toDecal * vec4(mesh.vertices[i], 1));
            side[i] = Outcode(q[i], lo, hi);
        }
        // Emptied for each stamp, or coverage from the stamp before would be painted a second
        // time.
        best_.assign(static_cast<size_t>(width_) * height_, Best{});
        for (int m = 0; m < painted_; ++m) {
            const auto& sub = mesh.subMeshes[m];
            // Written as t + 2 < size so that an empty sub-mesh does not wrap the unsigned size,
            // and one or two leftover indices are ignored.
            for (size_t t = 0; t + 2 < sub.size(); t += 3) {
                const uint32_t a = sub[t], b = sub[t + 1], c = sub[t + 2];
                // The codes share a bit only if all three corners lie beyond the same side of the
                // box. Corners beyond different sides leave 0, as such a triangle may still cross
                // the box.
                if (side[a] & side[b] & side[c]) continue;
                Rasterize(projection, q[a], q[b], q[c], mesh.uv[a], mesh.uv[b], mesh.uv[c]);
            }
        }
        // Blending waits until all triangles are in, so a texel covered by two of them, as along a
        // shared edge, is blended once per stamp.
        Over(static_cast<int16_t>(priority));
    }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

private:
    struct Best {
        // Starts at 0 and is replaced only by something greater, so a sample of no coverage leaves
        // the texel untouched.
        float coverage = 0;
        Color color{0};
    };

    // One bit per side: 1 and 2 for x, 4 and 8 for y, 16 and 32 for z. A point below the box in x
    // and above it in z gets 1 + 32 = 33; a point inside gets 0.
    static uint8_t Outcode(const vec3& p, const vec3& lo, const vec3& hi) {
        return static_cast<uint8_t>((p.x < lo.x) | (p.x > hi.x) << 1 | (p.y < lo.y) << 2 | (p.y > hi.y) << 3 |
                                    (p.z < lo.z) << 4 | (p.z > hi.z) << 5);
    }
    static float Cross(const vec2& a, const vec2& b) { return a.x * b.y - a.y * b.x; }
    // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

    // Lays the triangle out in texel space by its uvs, walks the texel centres in its bounds and
    // samples the decal at the decal-space point each centre maps to.
    void Rasterize(const DecalProjection& projection, const vec3& q0, const vec3& q1, const vec3& q2, vec2 uv0,
                   vec2 uv1, vec2 uv2) {
        constexpr float kTolerance = 0.7f;
        const vec2 scale(static_cast<float>(width_), static_cast<float>(height_));
        const vec2 p0 = uv0 * scale, p1 = uv1 * scale, p2 = uv2 * scale;
        // Twice the signed area. The weights are divided by it with its sign, so both windings
        // work; a triangle with next to no area is dropped before that division.
        const float area = Cross(p1 - p0, p2 - p0);
        if (std::abs(area) < 1e-9f) return;
        // Turns a margin of 0.7 texels outside an edge into a limit on that edge's weight. With
        // legs of 10 texels the doubled area is 100, so the limit for a leg is -0.7 * 10 / 100 =
        // -0.07. Texels just past the edge are thus painted too.
        const float slack0 = -kTolerance * glm::length(p2 - p1) / std::abs(area);
        const float slack1 = -kTolerance * glm::length(p0 - p2) / std::abs(area);
        const float slack2 = -kTolerance * glm::length(p1 - p0) / std::abs(area);
        const vec2 lo = glm::min(p0, glm::min(p1, p2)) - kTolerance;
        const vec2 hi = glm::max(p0, glm::max(p1, p2)) + kTolerance;
        // Picks the texels whose centres lie within the bounds: from 3.2 the first is ceil(2.7) =
        // 3, centre 3.5, and up to 6.2 the last is floor(5.7) = 5, centre 5.5. Clamping to the
        // texture means that uvs outside it do not wrap round.
        const int x0 = std::max(0, static_cast<int>(std::ceil(lo.x - 0.5f)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(hi.x - 0.5f)));
        const int y0 = std::max(0, static_cast<int>(std::ceil(lo.y - 0.5f)));
        const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(hi.y - 0.5f)));
        const float inverse = 1 / area;
        // How much a weight changes from one texel to the next, found once as the weights are
        // linear across the triangle.
        const vec2 w0Step = vec2(p1.y - p2.y, p2.x - p1.x) * inverse;
        const vec2 w1Step = vec2(p2.y - p0.y, p0.x - p2.x) * inverse;
        const vec3 d0 = q0 - q2, d1 = q1 - q2;
        const vec3 qStep = d0 * w0Step.x + d1 * w1Step.x;
        for (int y = y0; y <= y1; ++y) {
            // Each row computes its first weights and point afresh, then adds steps along x.
            // Rounding depends on this order, so rearranging the sums could change the reference
            // bytes.
            const vec2 c(x0 + 0.5f, y + 0.5f);
            float w0 = Cross(p1 - c, p2 - c) * inverse;
            float w1 = Cross(p2 - c, p0 - c) * inverse;
            vec3 q = q2 + d0 * w0 + d1 * w1;
            for (int x = x0; x <= x1; ++x, w0 += w0Step.x, w1 += w1Step.x, q += qStep) {
                if (w0 < slack0 || w1 < slack1 || 1 - w0 - w1 < slack2) continue;
                Color color;
                const float coverage = projection.Sample(q, color);
                Best& best = best_[static_cast<size_t>(y) * width_ + x];
                if (coverage > best.coverage) best = {coverage, color};
            }
        }
    }

    void Over(int16_t priority) {
        for (size_t i = 0; i < best_.size(); ++i) {
            // An equal priority paints over, a lower one is held back: after 2, a stamp of 1
            // leaves the texel alone and a stamp of 3 covers it. The priority is raised only where
            // the stamp has coverage.
            if (best_[i].coverage <= 0 || priority_[i] > priority) continue;
            priority_[i] = priority;
            uint8_t* texel = &pixels_[i * 4];
            const float k = best_[i].coverage;
            uint8_t out[4];
            // Colours are stored already multiplied by coverage. Colour 1 at k = 0.2 gives 51 on
            // an empty texel, and 51 + 0.8 * 100 = 131 over a stored 100.
            for (int c = 0; c < 3; ++c) out[c] = ToByte(best_[i].color[c] * k + texel[c] / 255.0f * (1 - k));
            out[3] = ToByte(k + texel[3] / 255.0f * (1 - k));
            std::copy(out, out + 4, texel);
        }
    }

    int width_, height_, painted_;
    std::vector<uint8_t> pixels_;
    std::vector<int16_t> priority_;
    std::vector<Best> best_;
};

// A lathe blank turned about world x and grooved in places, its paint texture, the cut-ring decal,
// and the reference painter beside it.
class PaintAgainstReference : public TestWorld {
protected:
    static constexpr int kTexels = 256;

    void SetUp() override {
        TestWorld::SetUp();
        Object& o = Make("piece");
        // An offset and a tilt, so that leaving out the piece's transform would shift the paint.
        o.transform().SetPosition({0.1f, -0.05f, 0.02f});
        o.transform().SetRotation(Math::Euler(vec3(37, 0, 0)));
        Mesh blank = MeshGenerators::LatheBlank(0.28f, 1.4f, 200, 48);
        // Shrinks y alone, to 0.7 of itself at x = 0 and about 0.97 at x = 0.2, so the groove is
        // oval rather than round.
        for (vec3& v : blank.vertices) v *= vec3(1, 1 - 0.3f * std::exp(-60 * v.x * v.x), 1);
        mesh = std::make_shared<Mesh>(blank);
        // The fixture and the MeshFilter hold the same mesh, so a test that edits it changes what
        // both painters see.
        o.Add<MeshFilter>().sharedMesh = mesh;
        o.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        paintable = &o.Add<Paintable>();
        paintable->textureWidth = paintable->textureHeight = kTexels;
        paintable->paintedSubMeshes = 1;
        paintable->texture();
        decal = &Make("decal").Add<DecalPainter>();
        decal->color = Color(0.93f, 0.76f, 0.52f, 1);
        decal->size = vec3(0.035f, 4, 12);
    }
    void TearDown() override {
        JobSystem::SetThreadCount(0);
        TestWorld::TearDown();
    }

    // Stamps on both painters; the reference takes the projection the decal painter would build.
    void Stamp(const vec3& start, const vec3& end, const quat& rotation, int priority = 0, float pressure = 100) {
        decal->LineStamp(false, priority, pressure, 0, start, end, rotation);
        // Pressure is a percentage of the opacity: 60 makes a decal of opacity 1 cover 0.6. The
        // matrix is read in the same call, before the piece can move between the two painters.
        const DecalProjection projection(decal->shape.get(), decal->color, decal->size,
                                         decal->opacity * pressure / 100.0f, start, end, rotation);
        reference.Paint(projection, *mesh, paintable->transform().localToWorldMatrix(), priority);
    }
    // Four stamps from 4 units above, below, in front and behind, each turned towards the axis.
    // Start and end are equal, so each is a line of no length.
    void Ring(float x) {
        Stamp({x, 4, 0}, {x, 4, 0}, Math::FromTo(Math::Forward(), -Math::Up()));
        Stamp({x, -4, 0}, {x, -4, 0}, Math::FromTo(Math::Forward(), Math::Up()));
        Stamp({x, 0, 4}, {x, 0, 4}, Math::FromTo(Math::Forward(), -Math::Forward()));
        Stamp({x, 0, -4}, {x, 0, -4}, Math::Identity());
    }
    // Texels whose four bytes differ from the reference's.
    int DifferingTexels() const {
        const auto& ours = paintable->texture().pixels();
        int differing = 0;
        for (size_t i = 0; i < ours.size(); i += 4)
            differing += !std::equal(&ours[i], &ours[i] + 4, &reference.pixels()[i]);
        return differing;
    }
    // Counts texels with any alpha, the fourth byte of each.
    int PaintedTexels() const {
        const auto& ours = paintable->texture().pixels();
        int painted = 0;
        for (size_t i = 3; i < ours.size(); i += 4) painted += ours[i] > 0;
        return painted;
    }

    std::shared_ptr<Mesh> mesh;
    Paintable* paintable = nullptr;
    DecalPainter* decal = nullptr;
    // Size and sub-mesh count must match what SetUp gives the Paintable, as the bytes are compared
    // index by index.
    ReferencePainter reference{kTexels, kTexels, 1};
};

TEST_F(PaintAgainstReference, CutRingsAndLinesOnATurnedPiecePaintTheReferenceBytes) {
    // Two threads find five stamps with the last in two halves.
    for (int threads : {1, 2, 0}) {
        SCOPED_TRACE(threads == 0 ? "all threads" : std::to_string(threads) + " threads");
        JobSystem::SetThreadCount(threads);
        // The rings at -0.2 and -0.19 are closer together than the decal's width of 0.035, so they
        // overlap.
        for (float x : {-0.2f, -0.19f, 0.0f, 0.013f, 0.31f}) Ring(x);
        Stamp({-0.2f, 0, -4}, {0.013f, 0, -4}, Math::Euler(vec3(0, 0, 1)));
        Stamp({0.31f, 0.02f, -4}, {0.3f, -0.01f, -4.1f}, Math::Euler(vec3(0, 0, 1)), 0, 60);
        EXPECT_GT(PaintedTexels(), 1000) << "the stamps landed";
        EXPECT_EQ(DifferingTexels(), 0);
    }
}

TEST_F(PaintAgainstReference, ASpinningPieceWhoseShapeChangesBetweenStampsPaintsTheReferenceBytes) {
    for (int frame = 0; frame < 6; ++frame) {
        paintable->transform().Rotate(vec3(23, 0, 0), Space::Self);
        // The groove moves 0.05 along x with each frame and takes at most 2 percent off y, so the
        // shape differs from one frame's stamps to the next.
        for (vec3& v : mesh->vertices)
            v.y *= 1 - 0.02f * std::exp(-200 * (v.x - 0.05f * frame) * (v.x - 0.05f * frame));
        // Announces the edit made directly to the vertices. The reference needs no such notice,
        // since it transforms them anew on each call.
        mesh->MarkChanged();
        Ring(0.05f * frame);
        if (frame > 0) Stamp({0.05f * (frame - 1), 0, -4}, {0.05f * frame, 0, -4}, Math::Euler(vec3(0, 0, 1)));
    }
    EXPECT_GT(PaintedTexels(), 1000) << "the stamps landed";
    EXPECT_EQ(DifferingTexels(), 0);
}

TEST_F(PaintAgainstReference, ShapesPrioritiesAndSoftStampsPaintTheReferenceBytes) {
    auto shape = std::make_shared<Texture>(8, 8, Color(1, 1, 1, 0));
    // Alpha steps through 0, 0.25, 0.5, 0.75 and 1: at x = 3, y = 4 it is 7 % 5 / 4 = 0.5. The
    // clear texels test a shape with holes.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) shape->SetPixel(x, y, Color(1, 0.5f + 0.05f * y, 1, (x + y) % 5 / 4.0f));
    decal->shape = shape;
    decal->size = vec3(0.3f, 0.4f, 2);
    // The priorities run 2, 1, 3: the second stamp is held back where the first has painted, and
    // the third goes over both.
    Stamp({0.1f, 0, -1}, {0.1f, 0, -1}, Math::Identity(), 2);
    Stamp({-0.3f, 0.1f, -1}, {0.2f, -0.05f, -1}, Math::Euler(vec3(0, 0, 20)), 1, 50);
    Stamp({0, 1, 0}, {0.05f, 1, 0}, Math::FromTo(Math::Forward(), -Math::Up()), 3, 70);
    EXPECT_GT(PaintedTexels(), 1000) << "the stamps landed";
    EXPECT_EQ(DifferingTexels(), 0);
}

// The lathe's batch of a frame, four rings and the line from the last frame's ring, found on the
// threads: soft stamps, so a stamp lost, doubled or mixed with another shows in the bytes.
TEST_F(PaintAgainstReference, BatchesOfRingsAndALinePaintTheBytesOfTheirStampsOneByOne) {
    constexpr float kPressure = 70;
    float last = -0.25f;
    // Two threads find five stamps with the last in two halves.
    for (int threads : {1, 2, 0}) {
        SCOPED_TRACE(threads == 0 ? "all threads" : std::to_string(threads) + " threads");
        JobSystem::SetThreadCount(threads);
        for (float x : {-0.2f, -0.05f, 0.013f, 0.2f}) {
            // The order counts, because soft stamps that overlap blend differently when swapped.
            // The reference paints them in the array's order.
            const DecalPainter::Stroke strokes[] = {
                {{x, 4, 0}, {x, 4, 0}, Math::FromTo(Math::Forward(), -Math::Up())},
                {{x, -4, 0}, {x, -4, 0}, Math::FromTo(Math::Forward(), Math::Up())},
                {{x, 0, 4}, {x, 0, 4}, Math::FromTo(Math::Forward(), -Math::Forward())},
                {{x, 0, -4}, {x, 0, -4}, Math::Identity()},
                {{last, 0, -4}, {x, 0, -4}, Math::Euler(vec3(0, 0, 1))},
            };
            decal->Stamps(false, 0, kPressure, 0, strokes);
            for (const DecalPainter::Stroke& s : strokes)
                reference.Paint(DecalProjection(decal->shape.get(), decal->color, decal->size,
                                                decal->opacity * kPressure / 100.0f, s.start, s.end, s.rotation),
                                *mesh, paintable->transform().localToWorldMatrix(), 0);
            // Carried over to the next thread count as well, whose first line therefore starts at
            // 0.2.
            last = x;
        }
        EXPECT_GT(PaintedTexels(), 1000) << "the stamps landed";
        EXPECT_EQ(DifferingTexels(), 0);
    }
}

// Pieces of other vertex counts and texture sizes take the same stamps in turn (the staying and
// the cut-off piece of a parting cut, and then the staying piece grows): each paints its own
// reference bytes, whatever the stamps before left in the arrays that finding shares.
TEST_F(PaintAgainstReference, PiecesOfOtherSizesStampedInTurnEachPaintTheirReferenceBytes) {
    constexpr int kOtherTexels = 384;
    Object& o = Make("other piece");
    o.transform().SetPosition({0.05f, 0.01f, 0});
    auto otherMesh = std::make_shared<Mesh>(MeshGenerators::LatheBlank(0.25f, 1.0f, 60, 24));
    o.Add<MeshFilter>().sharedMesh = otherMesh;
    o.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
    Paintable& other = o.Add<Paintable>();
    other.textureWidth = other.textureHeight = kOtherTexels;
    other.paintedSubMeshes = 1;
    other.texture();
    ReferencePainter otherReference{kOtherTexels, kOtherTexels, 1};
    auto stampBoth = [&](const vec3& start, const vec3& end, const quat& rotation) {
        // This one call reaches both pieces, as the decal painter finds them in the scene. It also
        // updates the first reference, so just the second is left to paint, with its own mesh and
        // matrix.
        Stamp(start, end, rotation, 0, 70);
        otherReference.Paint(
            DecalProjection(decal->shape.get(), decal->color, decal->size, decal->opacity * 0.7f, start, end, rotation),
            *otherMesh, o.transform().localToWorldMatrix(), 0);
    };
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 2) {
            // The first piece takes a finer mesh, more vertices than either had.
            *mesh = MeshGenerators::LatheBlank(0.28f, 1.4f, 400, 48);
            mesh->MarkChanged();
        }
        const float x = -0.2f + 0.13f * frame;
        stampBoth({x, 4, 0}, {x, 4, 0}, Math::FromTo(Math::Forward(), -Math::Up()));
        stampBoth({x - 0.1f, 0, -4}, {x, 0, -4}, Math::Euler(vec3(0, 0, 1)));
    }
    EXPECT_GT(PaintedTexels(), 500) << "the stamps landed";
    EXPECT_EQ(DifferingTexels(), 0);
    const auto& ours = other.texture().pixels();
    int differing = 0, painted = 0;
    for (size_t i = 0; i < ours.size(); i += 4) {
        differing += !std::equal(&ours[i], &ours[i] + 4, &otherReference.pixels()[i]);
        painted += ours[i + 3] > 0;
    }
    EXPECT_GT(painted, 500) << "the stamps landed on the other piece";
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace whittle::test
