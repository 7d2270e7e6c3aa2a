#include "platform/paint/Paintable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/component_wise.hpp>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/jobs/JobSystem.h"
#include "platform/paint/DecalProjection.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshBudget.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
#include "platform/render/Texture.h"

namespace whittle {
namespace {
// Texel centres this close (in texels) outside a triangle still take its paint, so UV seams
// show no cracks.
constexpr float kEdgeTolerance = 0.7f;
constexpr int16_t kNeverPainted = std::numeric_limits<int16_t>::min();
// A stamp that reaches the mesh costs about this many units of the job system's cost rule for
// each triangle it tests.
constexpr int64_t kStampUnitsPerTriangle = 8;

float Cross(const vec2& a, const vec2& b) { return a.x * b.y - a.y * b.x; }

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// "Over" with the colour premultiplied by its alpha, as the texture keeps it, so its blurred
// mipmaps give no dark fringe at the paint's edge.
void PaintOver(const uint8_t* texel, const Color& paint, float coverage, uint8_t out[4]) {
    for (int c = 0; c < 3; ++c) out[c] = ToByte(paint[c] * coverage + texel[c] / 255.0f * (1 - coverage));
    out[3] = ToByte(coverage + texel[3] / 255.0f * (1 - coverage));
}

// Neighbouring texels mostly take one paint over one old colour, so "over" is worked out once
// for each run of equal inputs.
class RepeatedOver {
public:
    const uint8_t* Paint(const uint8_t* texel, const Color& paint, float coverage) {
        if (!(known_ && coverage == coverage_ && paint == paint_ && std::equal(texel, texel + 4, texel_))) {
            PaintOver(texel, paint, coverage, painted_);
            std::copy(texel, texel + 4, texel_);
            paint_ = paint;
            coverage_ = coverage;
            known_ = true;
        }
        return painted_;
    }

private:
    bool known_ = false;
    uint8_t texel_[4] = {};
    Color paint_{0};
    float coverage_ = 0;
    uint8_t painted_[4] = {};
};

// Which sides of the box a point lies beyond, one bit per side: a triangle whose three
// corners share a bit lies wholly outside.
uint8_t Outcode(const vec3& p, const vec3& lo, const vec3& hi) {
    return static_cast<uint8_t>((p.x < lo.x) | (p.x > hi.x) << 1 | (p.y < lo.y) << 2 | (p.y > hi.y) << 3 |
                                (p.z < lo.z) << 4 | (p.z > hi.z) << 5);
}

// Every point of the box `local`, carried into decal space, lies beyond one side of [lo, hi].
// The margin is far more than the rounding of carrying a vertex there, so a box passed over
// holds no triangle that the per-vertex test would rasterise.
bool BeyondRegion(const Bounds& local, const mat4& toDecal, const vec3& lo, const vec3& hi) {
    const glm::mat3 magnitude(glm::abs(vec3(toDecal[0])), glm::abs(vec3(toDecal[1])), glm::abs(vec3(toDecal[2])));
    const vec3 center(toDecal * vec4(local.center, 1));
    const vec3 extents = magnitude * local.extents;
    const vec3 terms = glm::abs(vec3(toDecal[3])) + magnitude * (glm::abs(local.center) + local.extents);
    const float reach = std::max({glm::compMax(glm::abs(lo)), glm::compMax(glm::abs(hi)),
                                  glm::compMax(glm::abs(center) + extents), glm::compMax(terms)});
    const vec3 margin(1e-3f * reach + 1e-6f);
    return Outcode(center + extents, lo - margin, hi + margin) & Outcode(center - extents, lo - margin, hi + margin);
}
}  // namespace

void Paintable::Awake() {
    // A given picture is copied now, so a copied piece keeps the paint it had when copied; a
    // blank texture waits for its size to be set, until it is first needed.
    if (paintTexture) texture();
}

void Paintable::Start() {
    texture();
    ShowOnMaterials(paintTexture);
}

void Paintable::Update() {
    // A preview lasts for the frame it was stamped in.
    ShowOnMaterials(previewFrame_ == Time::frameCount() ? preview_ : paintTexture);
}

Texture& Paintable::texture() {
    if (changed_.empty()) MakeTexture();
    return *paintTexture;
}

void Paintable::MakeTexture() {
    // Sub-meshes added later (the caps of a slice) keep their own look.
    if (const MeshFilter* filter = Get<MeshFilter>(); paintedSubMeshes < 0 && filter && filter->sharedMesh)
        if (!filter->sharedMesh->subMeshes.empty())
            paintedSubMeshes = static_cast<int>(filter->sharedMesh->subMeshes.size());
    // A copy of the scene's picture, so assets and copied pieces never share what is painted.
    if (paintTexture) paintTexture = std::make_shared<Texture>(*paintTexture);
    else paintTexture = std::make_shared<Texture>(std::max(textureWidth, 1), std::max(textureHeight, 1), Color(0));
    textureWidth = paintTexture->width();
    textureHeight = paintTexture->height();
    size_t texels = static_cast<size_t>(textureWidth) * textureHeight;
    changed_.assign(texels, 0);
    priority_.assign(texels, kNeverPainted);
    changedTexels_ = 0;
}

void Paintable::ShowOnMaterials(const std::shared_ptr<Texture>& shown) {
    MeshRenderer* renderer = Get<MeshRenderer>();
    if (!renderer) return;
    if (renderer->sharedMaterials.empty()) renderer->material();
    auto& materials = renderer->materials();
    for (size_t i = 0; i < materials.size() && TakesPaint(i); ++i)
        if (materials[i]->paintTexture() != shown) materials[i]->SetPaintTexture(shown);
}

Texture& Paintable::PreviewPicture() {
    if (previewFrame_ != Time::frameCount()) {
        if (!preview_) preview_ = std::make_shared<Texture>(*paintTexture);
        else preview_->pixels() = paintTexture->pixels();
        preview_->MarkChanged();
        previewFrame_ = Time::frameCount();
        ShowOnMaterials(preview_);
    }
    return *preview_;
}

int Paintable::Paint(const DecalProjection& projection, bool preview, int priority) {
    return Paint(std::span(&projection, 1), preview, priority);
}

int Paintable::Paint(std::span<const DecalProjection> projections, bool preview, int priority) {
    texture();
    const Mesh* mesh = RefreshChunks();
    if (!mesh || projections.empty()) return 0;
    const int16_t level = static_cast<int16_t>(std::clamp<int>(priority, kNeverPainted + 1, 32767));
    if (projections.size() == 1) return ApplyStamp(CollectTexels(projections[0], *mesh, Half::All), preview, level);
    // Stamps that would leave threads idle at the end (five on two threads) are found in two
    // halves each, the halves merged as one stamp finds them.
    const int stamps = static_cast<int>(projections.size());
    const int threads = JobSystem::FreeThreadCount();
    const int halved = stamps > threads ? stamps % threads : 0;
    const int whole = stamps - halved;
    std::vector<std::vector<TexelPaint>>& found = FoundTexels();
    if (found.size() < static_cast<size_t>(whole + 2 * halved)) found.resize(whole + 2 * halved);
    struct FindTexels {
        const Paintable* paintable;
        const DecalProjection* projections;
        const Mesh* mesh;
        std::vector<TexelPaint>* found;
        int whole;
        void Execute(int i) const {
            if (i < whole) {
                found[i] = paintable->CollectTexels(projections[i], *mesh, Half::All);
                return;
            }
            const int stamp = whole + (i - whole) / 2;
            found[i] =
                paintable->CollectTexels(projections[stamp], *mesh, (i - whole) % 2 ? Half::Second : Half::First);
        }
    };
    JobSystem::ParallelParts(whole + 2 * halved, FindingUnits(projections, *mesh),
                             FindTexels{this, projections.data(), mesh, found.data(), whole});
    int changed = 0;
    for (int i = 0; i < stamps; ++i) {
        std::vector<TexelPaint>& texels = found[i < whole ? i : whole + 2 * (i - whole)];
        if (i >= whole) MergeSecondHalf(projections[i], texels, found[whole + 2 * (i - whole) + 1]);
        changed += ApplyStamp(texels, preview, level);
    }
    return changed;
}

// What the second half's triangles add to the first's, as Keep takes them after the first's.
void Paintable::MergeSecondHalf(const DecalProjection& projection, std::vector<TexelPaint>& first,
                                const std::vector<TexelPaint>& second) const {
    if (second.empty()) return;
    StampScratch& scratch = ThreadScratch();
    if (scratch.slot.size() < changed_.size()) scratch.slot.resize(changed_.size(), 0);
    // Keep adds to the scratch's list, so the first half's list is lent to it.
    scratch.texels.swap(first);
    for (size_t k = 0; k < scratch.texels.size(); ++k)
        scratch.slot[scratch.texels[k].index] = static_cast<uint32_t>(k + 1);
    const bool firstStands = projection.uniform();
    for (const TexelPaint& t : second) {
        if (firstStands && scratch.slot[t.index] != 0) continue;
        Keep(t.index, t.coverage, t.color, scratch);
    }
    for (const TexelPaint& t : scratch.texels) scratch.slot[t.index] = 0;
    scratch.texels.swap(first);
}

int64_t Paintable::FindingUnits(std::span<const DecalProjection> projections, const Mesh& mesh) const {
    const mat4 toMesh = transform().localToWorldMatrix();
    int64_t reaching = 0;
    for (const DecalProjection& projection : projections)
        if (!projection.empty() && !BeyondRegion(chunks_.bounds(), projection.worldToDecal() * toMesh,
                                                 projection.region().min(), projection.region().max()))
            ++reaching;
    size_t indices = 0;
    for (size_t k = 0; k < PaintedSubMeshCount(mesh); ++k) indices += mesh.subMeshes[k].size();
    return reaching * static_cast<int64_t>(indices / 3) * kStampUnitsPerTriangle;
}

int Paintable::ApplyStamp(const std::vector<TexelPaint>& texels, bool preview, int16_t level) {
    if (texels.empty()) return 0;
    if (preview) return Apply(PreviewPicture(), texels, false, level);
    // What is painted shows in this frame's preview too.
    if (previewFrame_ == Time::frameCount()) Apply(*preview_, texels, false, level);
    return Apply(*paintTexture, texels, true, level);
}

const Mesh* Paintable::RefreshChunks() {
    const MeshFilter* filter = Get<MeshFilter>();
    if (!filter || !filter->sharedMesh) return nullptr;
    const Mesh& mesh = *filter->sharedMesh;
    const size_t count = mesh.vertices.size();
    if (count == 0 || mesh.uv.size() < count) return nullptr;
    chunks_.Refresh(mesh, PaintedSubMeshCount(mesh));
    return chunks_.chunks().empty() ? nullptr : &mesh;
}

const std::vector<Paintable::TexelPaint>& Paintable::CollectTexels(const DecalProjection& projection, const Mesh& mesh,
                                                                   Half half) const {
    StampScratch& scratch = ThreadScratch();
    scratch.texels.clear();
    if (projection.empty()) return scratch.texels;
    const mat4 toDecal = projection.worldToDecal() * transform().localToWorldMatrix();
    const vec3 lo = projection.region().min(), hi = projection.region().max();
    if (BeyondRegion(chunks_.bounds(), toDecal, lo, hi)) return scratch.texels;
    StartDecalSpace(mesh.vertices.size(), scratch);
    // Every slot is left empty after a stamp, so a longer array serves a smaller texture too.
    if (scratch.slot.size() < changed_.size()) scratch.slot.resize(changed_.size(), 0);
    const DecalSpace space{toDecal, lo, hi, mesh};
    std::vector<uint32_t>& reached = scratch.reached;
    reached.clear();
    for (const TriangleChunks::Group& group : chunks_.groups()) {
        if (BeyondRegion(group.bounds, toDecal, lo, hi)) continue;
        for (uint32_t k = group.begin; k < group.end; ++k)
            if (!BeyondRegion(chunks_.chunks()[k].bounds, toDecal, lo, hi)) reached.push_back(k);
    }
    // A half takes the first or the rest of the runs the stamp reaches, in their order.
    const size_t middle = (reached.size() + 1) / 2;
    const size_t begin = half == Half::Second ? middle : 0;
    const size_t end = half == Half::First ? middle : reached.size();
    for (size_t r = begin; r < end; ++r) CollectRun(projection, chunks_.chunks()[reached[r]], space, scratch);
    // Leave the slots empty for the next stamp.
    for (const TexelPaint& t : scratch.texels) scratch.slot[t.index] = 0;
    return scratch.texels;
}

void Paintable::CollectRun(const DecalProjection& projection, const TriangleChunks::Chunk& run, const DecalSpace& space,
                           StampScratch& scratch) const {
    const Mesh& mesh = space.mesh;
    const size_t count = mesh.vertices.size();
    const auto& sub = mesh.subMeshes[run.subMesh];
    // Indices changed without a new mesh version are read as far as they go.
    const size_t end = std::min<size_t>(run.end, sub.size() - sub.size() % 3);
    for (size_t t = run.begin; t < end; t += 3) {
        const uint32_t ia = sub[t], ib = sub[t + 1], ic = sub[t + 2];
        if (ia >= count || ib >= count || ic >= count) continue;
        if (SideOf(ia, space, scratch) & SideOf(ib, space, scratch) & SideOf(ic, space, scratch)) continue;
        RasterizeTriangle(projection, mesh, ia, ib, ic, scratch);
    }
}

size_t Paintable::PaintedSubMeshCount(const Mesh& mesh) const {
    return paintedSubMeshes < 0 ? mesh.subMeshes.size()
                                : std::min(mesh.subMeshes.size(), static_cast<size_t>(paintedSubMeshes));
}

// Vertices are carried into decal space when a triangle of a run that reaches the box first
// needs them; the stamp number tells which ones this stamp has carried.
// The arrays only grow: a vertex counts as carried only when its stamp number is this stamp's,
// so what a stamp on another mesh left in them is never read.
void Paintable::StartDecalSpace(size_t count, StampScratch& scratch) {
    if (++scratch.stampNumber == 0) {
        std::fill(scratch.carried.begin(), scratch.carried.end(), 0);
        scratch.stampNumber = 1;
    }
    if (scratch.carried.size() < count) {
        scratch.decalSpace.resize(count);
        scratch.outcodes.resize(count);
        scratch.carried.resize(count, 0);
    }
}

// Each thread's, shared by every Paintable: a piece made by a cut paints its first stamps into
// arrays already there, not into megabytes fresh from the system. A search scatters into these
// arrays, so they stay with one thread and its core from frame to frame; handed from thread to
// thread with the stamps, they cost a worker 1.6-1.8 times the time of the same stamp alone.
Paintable::StampScratch& Paintable::ThreadScratch() {
    thread_local StampScratch scratch;
    return scratch;
}

// One list per stamp, or half a stamp, found at the same time (only the main thread paints).
std::vector<std::vector<Paintable::TexelPaint>>& Paintable::FoundTexels() {
    static std::vector<std::vector<TexelPaint>> found;
    return found;
}

uint8_t Paintable::SideOf(uint32_t vertex, const DecalSpace& space, StampScratch& scratch) {
    if (scratch.carried[vertex] != scratch.stampNumber) {
        scratch.decalSpace[vertex] = vec3(space.toDecal * vec4(space.mesh.vertices[vertex], 1));
        scratch.outcodes[vertex] = Outcode(scratch.decalSpace[vertex], space.lo, space.hi);
        scratch.carried[vertex] = scratch.stampNumber;
    }
    return scratch.outcodes[vertex];
}

void Paintable::RasterizeTriangle(const DecalProjection& projection, const Mesh& mesh, uint32_t ia, uint32_t ib,
                                  uint32_t ic, StampScratch& scratch) const {
    const int width = paintTexture->width(), height = paintTexture->height();
    const vec2 scale(static_cast<float>(width), static_cast<float>(height));
    const vec3 &q0 = scratch.decalSpace[ia], &q1 = scratch.decalSpace[ib], &q2 = scratch.decalSpace[ic];
    const vec2 p0 = mesh.uv[ia] * scale, p1 = mesh.uv[ib] * scale, p2 = mesh.uv[ic] * scale;
    const float area = Cross(p1 - p0, p2 - p0);
    if (std::abs(area) < 1e-9f) return;
    // How far (in texels) a centre may lie outside each edge, as a barycentric weight.
    const float slack0 = -kEdgeTolerance * glm::length(p2 - p1) / std::abs(area);
    const float slack1 = -kEdgeTolerance * glm::length(p0 - p2) / std::abs(area);
    const float slack2 = -kEdgeTolerance * glm::length(p1 - p0) / std::abs(area);
    const vec2 lo = glm::min(p0, glm::min(p1, p2)) - kEdgeTolerance;
    const vec2 hi = glm::max(p0, glm::max(p1, p2)) + kEdgeTolerance;
    const int x0 = std::max(0, static_cast<int>(std::ceil(lo.x - 0.5f)));
    const int x1 = std::min(width - 1, static_cast<int>(std::floor(hi.x - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(lo.y - 0.5f)));
    const int y1 = std::min(height - 1, static_cast<int>(std::floor(hi.y - 0.5f)));
    // Barycentric weights and the decal-space point change by fixed steps from texel to texel.
    const float inverse = 1 / area;
    const vec2 w0Step = vec2(p1.y - p2.y, p2.x - p1.x) * inverse;
    const vec2 w1Step = vec2(p2.y - p0.y, p0.x - p2.x) * inverse;
    const vec3 d0 = q0 - q2, d1 = q1 - q2;
    const vec3 qStep = d0 * w0Step.x + d1 * w1Step.x;
    // A uniform decal paints a texel alike through every triangle, so the first one's paint stands.
    const bool firstStands = projection.uniform();
    for (int y = y0; y <= y1; ++y) {
        const vec2 c(x0 + 0.5f, y + 0.5f);
        float w0 = Cross(p1 - c, p2 - c) * inverse;
        float w1 = Cross(p2 - c, p0 - c) * inverse;
        vec3 q = q2 + d0 * w0 + d1 * w1;
        const uint32_t row = static_cast<uint32_t>(y) * static_cast<uint32_t>(width);
        for (int x = x0; x <= x1; ++x, w0 += w0Step.x, w1 += w1Step.x, q += qStep) {
            if (w0 < slack0 || w1 < slack1 || 1 - w0 - w1 < slack2) continue;
            if (firstStands && scratch.slot[row + x] != 0) continue;
            Color color;
            const float coverage = projection.Sample(q, color);
            if (coverage > 0) Keep(row + x, coverage, color, scratch);
        }
    }
}

// A texel reached through several triangles takes the paint of the one that covers it most.
void Paintable::Keep(uint32_t index, float coverage, const Color& color, StampScratch& scratch) {
    uint32_t& slot = scratch.slot[index];
    std::vector<TexelPaint>& texels = scratch.texels;
    if (slot == 0) {
        texels.push_back({index, coverage, color});
        slot = static_cast<uint32_t>(texels.size());
    } else if (coverage > texels[slot - 1].coverage) {
        texels[slot - 1].coverage = coverage;
        texels[slot - 1].color = color;
    }
}

int Paintable::Apply(Texture& target, const std::vector<TexelPaint>& texels, bool record, int16_t priority) {
    auto& pixels = target.pixels();
    int written = 0;
    RepeatedOver over;
    for (const TexelPaint& t : texels) {
        if (priority_[t.index] > priority) continue;
        uint8_t* texel = &pixels[static_cast<size_t>(t.index) * 4];
        const uint8_t* painted = over.Paint(texel, t.color, t.coverage);
        if (record) priority_[t.index] = priority;
        if (std::equal(painted, painted + 4, texel)) continue;
        std::copy(painted, painted + 4, texel);
        ++written;
        if (record && !changed_[t.index]) {
            changed_[t.index] = 1;
            ++changedTexels_;
        }
    }
    if (written > 0) target.MarkChanged();
    return written;
}

WHITTLE_COMPONENT(Paintable) {
    type.Field("textureWidth", &Paintable::textureWidth)
        .Field("textureHeight", &Paintable::textureHeight)
        .Field("paintTexture", &Paintable::paintTexture)
        .Field("paintedSubMeshes", &Paintable::paintedSubMeshes)
        .Check([](const Paintable& p, const SceneCheck& s) {
            s.Within(p.textureWidth, 0, Paintable::kMaxTextureSize, "textureWidth", "the paint texture's width");
            s.Within(p.textureHeight, 0, Paintable::kMaxTextureSize, "textureHeight", "the paint texture's height");
            MeshBudget::Check(p.object(), s, "painted");
        });
}

}  // namespace whittle
