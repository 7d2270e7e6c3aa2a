#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/Time.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/Paintable.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

constexpr int kTexels = 64;

// A 2 x 2 quad in the xy plane (its UVs map x and y from -1..1 onto 0..1) with a 64² paint
// texture, and a decal that projects along +z through it.
class Painting : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        decal = &Make("decal").Add<DecalPainter>();
        decal->color = Color(1, 0, 0, 1);
        decal->size = vec3(0.5f, 0.5f, 0.2f);
    }

    Paintable& Piece(const Mesh& mesh, const vec3& at = vec3(0)) {
        Object& o = Make("piece");
        o.transform().SetPosition(at);
        o.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(mesh);
        o.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        Paintable& p = o.Add<Paintable>();
        p.textureWidth = p.textureHeight = kTexels;
        return p;
    }
    Paintable& Quad(const vec3& at = vec3(0)) { return Piece(MeshGenerators::Quad(vec2(2)), at); }

    // Where a texel's centre lies on the quad, relative to the quad's centre.
    static vec2 TexelOnQuad(int x, int y) { return vec2((x + 0.5f) / kTexels * 2 - 1, (y + 0.5f) / kTexels * 2 - 1); }
    static bool Painted(const Texture& t, int x, int y) {
        return t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4 + 3] > 0;
    }
    static int CountPainted(const Texture& t) {
        int n = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) n += Painted(t, x, y);
        return n;
    }
    // Every texel clearly inside `inside` is painted and every one clearly outside is not.
    static void ExpectPaintedWhere(const Texture& t, const std::function<float(vec2)>& distanceOutside) {
        const float margin = 1.5f * 2.0f / kTexels;  // texels of slack at the outline
        int wrong = 0;
        for (int y = 0; y < kTexels; ++y)
            for (int x = 0; x < kTexels; ++x) {
                float d = distanceOutside(TexelOnQuad(x, y));
                if ((d < -margin && !Painted(t, x, y)) || (d > margin && Painted(t, x, y))) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }

    DecalPainter* decal = nullptr;
};

// The round spot of radius 0.25 lands on the quad only when the box's depth reaches it.
TEST_F(Painting, AStampChangesTexelsOnlyWhereTheMeshLiesInsideTheBox) {
    struct Case {
        const char* name;
        vec3 quadAt, stampAt;
        bool lands;
    } cases[] = {
        {"through the quad", vec3(0), vec3(0.3f, -0.2f, 0), true},
        {"box just reaching it", vec3(0), vec3(0.3f, -0.2f, -0.09f), true},
        {"box in front of it", vec3(0), vec3(0.3f, -0.2f, -0.15f), false},
        {"box behind it", vec3(0), vec3(0.3f, -0.2f, 0.15f), false},
        {"quad moved, stamp follows", vec3(4, 1, 7), vec3(4.3f, 0.8f, 7), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Paintable& piece = Quad(c.quadAt);
        int changed = decal->PointStamp(false, 0, 100, 0, c.stampAt, Math::Identity());
        const Texture& t = piece.texture();
        EXPECT_EQ(changed, CountPainted(t));
        if (!c.lands) {
            EXPECT_EQ(changed, 0);
        } else {
            vec2 centre = vec2(c.stampAt - c.quadAt);
            ExpectPaintedWhere(t, [&](vec2 p) { return glm::distance(p, centre) - 0.25f; });
            // The spot's area, in texels, within the ring of uncertain texels at its outline.
            EXPECT_NEAR(changed, Math::kPi * 0.25f * 0.25f / (4.0f / (kTexels * kTexels)), 2 * Math::kPi * 0.25f * 32);
        }
        Destroy(piece.object());
        Step();
    }
}

TEST_F(Painting, TheDecalTakesItsColourOpacityPressureAndRotation) {
    Paintable& piece = Quad();
    decal->opacity = 0.5f;
    decal->size = vec3(0.4f, 1.0f, 0.2f);  // a tall ellipse; turned 90 degrees about forward, a wide one
    decal->PointStamp(false, 0, 100, 0, vec3(0), Math::AngleAxis(90, Math::Forward()));
    const Texture& t = piece.texture();
    ExpectPaintedWhere(t, [](vec2 p) {
        vec2 scaled(p.x / 0.5f, p.y / 0.2f);
        return (glm::length(scaled) - 1) * 0.2f;
    });
    Color c = t.GetPixel(kTexels / 2, kTexels / 2);
    EXPECT_NEAR(c.x, 0.5f, 1.0f / 255);
    EXPECT_NEAR(c.w, 0.5f, 1.0f / 255);

    // Half the pressure paints half as much over the same place: 0.5 + 0.25 * (1 - 0.5). The
    // texture keeps its colours premultiplied by alpha.
    decal->color = Color(0, 0, 1, 1);
    decal->PointStamp(false, 0, 50, 0, vec3(0), Math::AngleAxis(90, Math::Forward()));
    c = t.GetPixel(kTexels / 2, kTexels / 2);
    EXPECT_NEAR(c.w, 0.625f, 1.0f / 255);
    EXPECT_NEAR(c.z, 0.25f, 1.0f / 255);
    EXPECT_NEAR(c.x, 0.5f * 0.75f, 1.0f / 255);

    EXPECT_EQ(decal->PointStamp(false, 0, 0, 0, vec3(0.5f, 0.5f, 0), Math::Identity()), 0) << "no pressure, no paint";
    // A pose that is not a number paints nothing rather than everywhere.
    EXPECT_EQ(decal->PointStamp(false, 0, 100, 0, vec3(std::nanf("")), Math::Identity()), 0);
    EXPECT_EQ(decal->PointStamp(false, 0, 100, 0, vec3(0.5f, 0.5f, 0), quat(0, 0, 0, 0)), 0);
}

TEST_F(Painting, AShapeTexturePaintsItsOutlineAndTheSeedTurnsIt) {
    // The shape's right half only.
    auto shape = std::make_shared<Texture>(8, 8, Color(1, 1, 1, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) shape->SetPixel(x, y, Color(1, 1, 1, 1));
    decal->shape = shape;
    decal->size = vec3(1, 1, 0.2f);
    Paintable& piece = Quad();
    decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity());
    ExpectPaintedWhere(piece.texture(), [](vec2 p) {
        return std::max({-p.x, std::abs(p.x - 0.25f) - 0.25f, std::abs(p.y) - 0.5f});
    });

    // With a jitter the seed picks the turn: the same seed twice paints the same texels.
    decal->angleJitter = 180;
    auto paintWithSeed = [&](int seed) {
        Paintable& p = Quad();
        decal->PointStamp(true, 0, 100, seed, vec3(0), Math::Identity());
        decal->PointStamp(false, 0, 100, seed, vec3(0), Math::Identity());
        std::vector<uint8_t> pixels = p.texture().pixels();
        Destroy(p.object());
        return pixels;
    };
    Destroy(piece.object());
    EXPECT_EQ(paintWithSeed(3), paintWithSeed(3));
    EXPECT_NE(paintWithSeed(3), paintWithSeed(4));
}

TEST_F(Painting, ALineStampCoversTheSegment) {
    Paintable& piece = Quad();
    decal->size = vec3(0.2f, 0.2f, 0.2f);
    const vec2 start(-0.6f, 0.1f), end(0.5f, -0.2f);
    int changed = decal->LineStamp(false, 0, 100, 0, vec3(start, 0), vec3(end, 0), Math::Identity());
    EXPECT_EQ(changed, CountPainted(piece.texture()));
    // The round spot swept along the segment: everything within 0.1 of it.
    ExpectPaintedWhere(piece.texture(), [&](vec2 p) {
        vec2 d = end - start;
        float along = Math::Clamp01(glm::dot(p - start, d) / glm::dot(d, d));
        return glm::distance(p, start + d * along) - 0.1f;
    });
}

TEST_F(Painting, APreviewShowsForItsFrameWithoutChangingTheTexture) {
    Paintable& piece = Quad();
    ChangeCounter& counter = Make("counter").Add<ChangeCounter>();
    counter.paintable = &piece;
    EXPECT_EQ(piece.Get<MeshRenderer>()->sharedMaterials[0]->paintTexture(), nullptr);
    Step();  // the paint texture joins the renderer's own materials before the first frame update
    Material& material = *piece.Get<MeshRenderer>()->sharedMaterials[0];
    const uint64_t version = piece.texture().version();
    EXPECT_EQ(material.paintTexture().get(), &piece.texture());

    EXPECT_GT(decal->PointStamp(true, 0, 100, 0, vec3(0), Math::Identity()), 0);
    EXPECT_EQ(piece.texture().version(), version);
    EXPECT_EQ(CountPainted(piece.texture()), 0);
    EXPECT_EQ(counter.Count(), 0);
    ASSERT_NE(material.paintTexture().get(), &piece.texture()) << "the preview shows in this frame";
    EXPECT_GT(CountPainted(*material.paintTexture()), 0);

    // Real paint in the same frame shows beside the preview.
    int painted = decal->PointStamp(false, 0, 100, 0, vec3(0.6f, 0.6f, 0), Math::Identity());
    EXPECT_TRUE(Painted(*material.paintTexture(), 51, 51));
    Step();
    EXPECT_EQ(material.paintTexture().get(), &piece.texture()) << "and is gone in the next";
    EXPECT_EQ(CountPainted(piece.texture()), painted);
}

TEST_F(Painting, TheCounterCountsExactlyTheChangedTexels) {
    Paintable& piece = Quad();
    ChangeCounter& counter = Make("counter").Add<ChangeCounter>();
    counter.paintable = &piece;
    EXPECT_EQ(counter.Count(), 0);
    int first = decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity());
    EXPECT_EQ(counter.Count(), first);
    // The same full-strength stamp again changes nothing; an overlapping one adds only new texels.
    EXPECT_EQ(decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity()), 0);
    decal->PointStamp(false, 0, 100, 0, vec3(0.2f, 0, 0), Math::Identity());
    EXPECT_EQ(counter.Count(), CountPainted(piece.texture()));
    EXPECT_LT(counter.Count(), 2 * first);
    // Repainting a texel in another colour changes it again but it counts once.
    const int before = counter.Count();
    decal->color = Color(0, 1, 0, 1);
    EXPECT_GT(decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity()), 0);
    EXPECT_EQ(counter.Count(), before);
    decal->PointStamp(true, 0, 100, 0, vec3(-0.6f, 0, 0), Math::Identity());
    EXPECT_EQ(counter.Count(), before) << "previews count nothing";

    Destroy(piece.object());
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(Painting, AHigherPriorityKeepsItsPaint) {
    Paintable& piece = Quad();
    const Texture& t = piece.texture();
    decal->PointStamp(false, 2, 100, 0, vec3(0), Math::Identity());
    decal->color = Color(0, 0, 1, 1);
    EXPECT_EQ(decal->PointStamp(false, 1, 100, 0, vec3(0), Math::Identity()), 0);
    EXPECT_EQ(decal->PointStamp(true, 1, 100, 0, vec3(0), Math::Identity()), 0);
    EXPECT_NEAR(t.GetPixel(32, 32).x, 1, 1e-6);
    EXPECT_GT(decal->PointStamp(false, 2, 100, 0, vec3(0), Math::Identity()), 0);
    EXPECT_NEAR(t.GetPixel(32, 32).z, 1, 1e-6);
}

// A plane in the xz plane, painted from above; its right half is lifted by 1 after it was made.
TEST_F(Painting, AStampOnADeformedMeshLandsAtItsNewSurface) {
    Paintable& piece = Piece(MeshGenerators::Plane(vec2(2), 16));
    Mesh& mesh = piece.Get<MeshFilter>()->mesh();
    for (vec3& v : mesh.vertices)
        if (v.x > 0.01f) v.y += 1;
    mesh.MarkChanged();
    const quat down = Math::FromTo(Math::Forward(), -Math::Up());
    EXPECT_EQ(decal->PointStamp(false, 0, 100, 0, vec3(0.5f, 0, 0), down), 0) << "the old surface is empty";
    EXPECT_GT(decal->PointStamp(false, 0, 100, 0, vec3(0.5f, 1, 0), down), 0);
    // The plane's uv is (x, z) / 2 + 0.5: the spot is at texel x 48.
    EXPECT_TRUE(Painted(piece.texture(), 48, 32));
    EXPECT_FALSE(Painted(piece.texture(), 16, 32));
}

struct IntoReachCase {
    const char* name;
    void (*bring)(Object& piece);
};

// A piece out of the box is passed over by its vertex bounds; whatever brings it into the box
// afterwards must be seen by the next stamp.
TEST_F(Painting, APieceBroughtIntoTheBoxAfterAStampMissedItTakesTheNext) {
    const IntoReachCase cases[] = {
        {"its vertices edited",
         [](Object& o) {
             Mesh& mesh = o.Get<MeshFilter>()->mesh();
             for (vec3& v : mesh.vertices) v.x -= 5;
             mesh.MarkChanged();
         }},
        {"a new mesh",
         [](Object& o) { o.Get<MeshFilter>()->sharedMesh = std::make_shared<Mesh>(MeshGenerators::Quad(vec2(2))); }},
        {"its object moved", [](Object& o) { o.transform().SetPosition(vec3(0)); }},
        {"its parent moved",
         [](Object& o) {
             o.transform().parent()->SetPosition({-5, 0, 0});
         }},
    };
    for (const IntoReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object& holder = Make("holder");
        Mesh aside = MeshGenerators::Quad(vec2(2));
        for (vec3& v : aside.vertices) v.x += 5;
        Paintable& piece = Piece(aside);
        piece.object().transform().SetParent(&holder.transform());
        piece.Get<MeshFilter>()->mesh();  // its own mesh from now on, edited in place
        if (std::string(c.name) == "its object moved" || std::string(c.name) == "its parent moved") {
            piece.Get<MeshFilter>()->sharedMesh = std::make_shared<Mesh>(MeshGenerators::Quad(vec2(2)));
            piece.object().transform().SetPosition({5, 0, 0});
        }
        EXPECT_EQ(decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity()), 0);
        c.bring(piece.object());
        EXPECT_GT(decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity()), 0);
        Destroy(holder);
        Step();
    }
}

TEST_F(Painting, EveryEnabledPaintableInTheBoxTakesTheStampAndNoOther) {
    Paintable& near = Quad(vec3(0));
    Paintable& behind = Quad(vec3(0, 0, 0.05f));
    Paintable& off = Quad(vec3(0, 0, 0.02f));
    Paintable& hidden = Quad(vec3(0, 0, -0.02f));
    Paintable& far = Quad(vec3(0, 0, 3));
    off.SetEnabled(false);
    hidden.object().SetActive(false);
    decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity());
    EXPECT_GT(CountPainted(near.texture()), 0);
    EXPECT_EQ(CountPainted(behind.texture()), CountPainted(near.texture()));
    EXPECT_EQ(CountPainted(off.texture()), 0);
    EXPECT_EQ(CountPainted(hidden.texture()), 0);
    EXPECT_EQ(CountPainted(far.texture()), 0);
}

// A mesh without UVs is skipped; broken triangles and UVs beyond the texture paint nothing.
TEST_F(Painting, MeshesItCannotPaintAreLeftAlone) {
    Mesh noUv = MeshGenerators::Quad(vec2(2));
    noUv.uv.clear();
    Paintable& a = Piece(noUv);
    Mesh broken = MeshGenerators::Quad(vec2(2));
    broken.subMeshes[0].insert(broken.subMeshes[0].end(), {7, 0, 1});
    for (vec2& uv : broken.uv) uv *= 2.0f;  // only the lower left quarter lies on the texture
    Paintable& b = Piece(broken);
    EXPECT_EQ(decal->PointStamp(false, 0, 100, 0, vec3(0.5f, 0.5f, 0), Math::Identity()), 0);
    EXPECT_GT(decal->PointStamp(false, 0, 100, 0, vec3(-0.5f, -0.5f, 0), Math::Identity()), 0);
    EXPECT_EQ(CountPainted(a.texture()), 0);
    EXPECT_GT(CountPainted(b.texture()), 0);
}

// The paint starts from a copy of the scene's picture; a copied piece takes the paint it has.
TEST_F(Painting, AStartingPictureIsCopiedAndACopiedPieceKeepsThePaint) {
    auto picture = std::make_shared<Texture>(16, 16, Color(0, 1, 0, 1));
    Object& staged = world().CreateStaged("piece");
    staged.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Quad(vec2(2)));
    staged.Add<MeshRenderer>();
    staged.Add<Paintable>().paintTexture = picture;
    world().Commit({&staged});
    Paintable& piece = *staged.Get<Paintable>();
    ASSERT_NE(&piece.texture(), picture.get());
    EXPECT_EQ(piece.texture().width(), 16);
    decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity());
    EXPECT_NEAR(picture->GetPixel(8, 8).x, 0, 1e-6) << "the asset is never changed";
    EXPECT_NEAR(piece.texture().GetPixel(8, 8).x, 1, 1e-6);

    Object& copy = Instantiate(staged, vec3(10, 0, 0), Math::Identity());
    Paintable& copied = *copy.Get<Paintable>();
    ASSERT_NE(&copied.texture(), &piece.texture());
    EXPECT_EQ(copied.texture().pixels(), piece.texture().pixels());
    decal->color = Color(0, 0, 1, 1);
    decal->PointStamp(false, 0, 100, 0, vec3(0), Math::Identity());
    EXPECT_NEAR(copied.texture().GetPixel(8, 8).x, 1, 1e-6) << "painting one leaves the other";
    Step();
    ASSERT_EQ(copy.Get<MeshRenderer>()->sharedMaterials.size(), 1u);
    EXPECT_EQ(copy.Get<MeshRenderer>()->sharedMaterials[0]->paintTexture().get(), &copied.texture());
}

// A cap added to the mesh later, as a slice adds one, keeps its own look and takes no paint.
TEST_F(Painting, SubMeshesAddedAfterTheTextureIsMadeTakeNoPaint) {
    Paintable& piece = Quad();
    Step();
    EXPECT_EQ(piece.paintedSubMeshes, 1);
    // The skin keeps the texture's lower left quarter; the cap, on the same place, the upper right.
    Mesh& mesh = piece.Get<MeshFilter>()->mesh();
    for (vec2& uv : mesh.uv) uv *= 0.5f;
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(mesh.vertices[i]);
        mesh.normals.push_back(mesh.normals[i]);
        mesh.uv.push_back(mesh.uv[i] + vec2(0.5f));
    }
    mesh.subMeshes.push_back({4, 5, 6, 4, 6, 7});
    MeshRenderer& renderer = *piece.Get<MeshRenderer>();
    renderer.materials().push_back(std::make_shared<Material>());
    decal->PointStamp(false, 0, 100, 0, vec3(0.5f, 0.5f, 0), Math::Identity());
    Step();
    EXPECT_EQ(renderer.sharedMaterials[1]->paintTexture(), nullptr);
    EXPECT_NE(renderer.sharedMaterials[0]->paintTexture(), nullptr);
    EXPECT_TRUE(Painted(piece.texture(), 24, 24)) << "the skin at uv (0.75, 0.75) * 0.5";
    EXPECT_FALSE(Painted(piece.texture(), 56, 56)) << "not the cap at uv 0.5 + (0.75, 0.75) * 0.5";
}

TEST_F(Painting, APaintedPieceItsDecalAndItsCounterComeFromAScene) {
    using json = nlohmann::json;
    json scene = {{"objects",
                   {{{"id", "piece"},
                     {"components",
                      {{{"type", "MeshFilter"}, {"mesh", {{"generator", "quad"}, {"size", {2, 2}}}}},
                       {{"type", "MeshRenderer"}},
                       {{"type", "Paintable"}, {"textureWidth", 32}, {"textureHeight", 16}},
                       {{"type", "ChangeCounter"}, {"paintable", "#piece/Paintable"}}}}},
                    {{"id", "brush"},
                     {"components",
                      {{{"type", "DecalPainter"},
                        {"color", {0, 1, 0, 1}},
                        {"size", {0.5, 0.5, 0.2}},
                        {"opacity", 0.5},
                        {"angleJitter", 0}}}}}}}};
    SceneLoader loader(world());
    auto roots = loader.StageJson(scene, "level.json");
    world().Commit(roots);
    Step();
    auto& brush = *roots[1]->Get<DecalPainter>();
    EXPECT_GT(brush.PointStamp(false, 0, 100, 0, vec3(0), Math::Identity()), 0);
    const Texture& t = roots[0]->Get<Paintable>()->texture();
    EXPECT_EQ(t.width(), 32);
    EXPECT_EQ(t.height(), 16);
    EXPECT_NEAR(t.GetPixel(16, 8).y, 0.5f, 1.0f / 255);
    EXPECT_NEAR(t.GetPixel(16, 8).w, 0.5f, 1.0f / 255);
    EXPECT_EQ(roots[0]->Get<ChangeCounter>()->Count(), CountPainted(t));
}

}  // namespace
}  // namespace whittle::test
