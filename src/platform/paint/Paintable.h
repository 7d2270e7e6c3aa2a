#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/paint/TriangleChunks.h"

namespace whittle {

class DecalProjection;
class Mesh;
class Texture;

// Gives its object's mesh a paint texture, laid over the main texture with the mesh's UVs
// (the material property "_PaintTex" of every material of its renderer). Decal stamps paint it
// where the mesh, as it is now, lies inside their box. Its colours are premultiplied by alpha.
class Paintable : public Component {
public:
    // Read when the texture is made: at the first paint, or before the first frame update.
    static constexpr int kMaxTextureSize = 8192;  // in scenes, each side

    int textureWidth = 512;
    int textureHeight = 512;
    // A picture to start from, premultiplied like the paint (opaque pictures are the same either
    // way); copied, never changed. Empty: clear. Once awake it is the paint itself, so a copy of
    // the piece starts from the paint it has.
    std::shared_ptr<Texture> paintTexture;
    // How many of the first sub-meshes (and their materials) take paint; -1: those the mesh has
    // when the texture is made.
    int paintedSubMeshes = -1;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The texture painting changes (created on first use).
    Texture& texture();
    // Paints one stamp; a preview shows this frame only and changes nothing. A texel painted
    // with a priority takes later stamps of that priority or higher only. Returns the texels
    // whose bytes changed (in the preview picture for a preview).
    int Paint(const DecalProjection& projection, bool preview, int priority);
    // Paints the stamps one after another, as many calls of Paint would; what each covers is
    // found on the job system's threads, one stamp to a thread (the last few in two halves when
    // whole stamps would leave threads idle), so the texture ends the same.
    int Paint(std::span<const DecalProjection> projections, bool preview, int priority);
    // Texels whose colour painting has changed since the texture was made.
    int changedTexels() const { return changedTexels_; }

private:
    struct TexelPaint {
        uint32_t index;
        float coverage;
        Color color;
    };

    // A stamp's decal space: its matrix from the mesh's space and the box it reaches there.
    struct DecalSpace {
        const mat4& toDecal;
        vec3 lo, hi;
        const Mesh& mesh;
    };

    // What a thread finding a stamp's texels works in; every thread has its own.
    struct StampScratch {
        std::vector<vec3> decalSpace;   // the mesh's vertices in decal space
        std::vector<uint8_t> outcodes;  // the sides of the box each vertex lies beyond
        std::vector<uint32_t> carried;  // per vertex: the stamp that carried it, or 0
        uint32_t stampNumber = 0;
        std::vector<TexelPaint> texels;  // what the stamp covers
        std::vector<uint32_t> slot;      // per texel: 1 + its place in texels, or 0
        std::vector<uint32_t> reached;   // the runs the stamp reaches
    };
    // Which of the runs a stamp reaches are searched: all, or the first or second half.
    enum class Half { All, First, Second };

    void MakeTexture();
    bool TakesPaint(size_t subMesh) const {
        return paintedSubMeshes < 0 || subMesh < static_cast<size_t>(paintedSubMeshes);
    }
    size_t PaintedSubMeshCount(const Mesh& mesh) const;
    void ShowOnMaterials(const std::shared_ptr<Texture>& shown);
    // The painted mesh with its runs refreshed, or null when it takes no paint.
    const Mesh* RefreshChunks();
    // The texels the stamp (or the half) covers, in this thread's scratch until its next stamp.
    const std::vector<TexelPaint>& CollectTexels(const DecalProjection& projection, const Mesh& mesh, Half half) const;
    void MergeSecondHalf(const DecalProjection& projection, std::vector<TexelPaint>& first,
                         const std::vector<TexelPaint>& second) const;
    void CollectRun(const DecalProjection& projection, const TriangleChunks::Chunk& run, const DecalSpace& space,
                    StampScratch& scratch) const;
    static void StartDecalSpace(size_t count, StampScratch& scratch);
    static StampScratch& ThreadScratch();
    static std::vector<std::vector<TexelPaint>>& FoundTexels();
    static uint8_t SideOf(uint32_t vertex, const DecalSpace& space, StampScratch& scratch);
    void RasterizeTriangle(const DecalProjection& projection, const Mesh& mesh, uint32_t a, uint32_t b, uint32_t c,
                           StampScratch& scratch) const;
    static void Keep(uint32_t index, float coverage, const Color& color, StampScratch& scratch);
    // The job system's cost of finding the texels of the stamps that reach the mesh.
    int64_t FindingUnits(std::span<const DecalProjection> projections, const Mesh& mesh) const;
    int ApplyStamp(const std::vector<TexelPaint>& texels, bool preview, int16_t level);
    int Apply(Texture& target, const std::vector<TexelPaint>& texels, bool record, int16_t priority);
    Texture& PreviewPicture();

    std::shared_ptr<Texture> preview_;  // the texture with this frame's previews on it
    long previewFrame_ = -1;
    std::vector<uint8_t> changed_;   // per texel: painting has changed it
    std::vector<int16_t> priority_;  // per texel: the priority that painted it last
    int changedTexels_ = 0;
    TriangleChunks chunks_;  // the painted triangles in runs, with their boxes
};

}  // namespace whittle
