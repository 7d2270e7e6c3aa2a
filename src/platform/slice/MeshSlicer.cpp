#include "platform/slice/MeshSlicer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/slice/CutLoops.h"
#include "platform/slice/PlanePointWelder.h"
#include "platform/slice/PolygonTriangulator.h"

namespace whittle {
namespace {
using dvec2 = glm::dvec2;
using dvec3 = glm::dvec3;

// A corner of an output triangle: a vertex of the source mesh, or a point where an edge crosses.
struct CornerSource {
    bool cut;
    uint32_t index;
};

struct CutPoint {
    vec3 position, normal;
    vec2 uv;
    Color color;
    uint32_t weld;
};

// Scaled by its largest component first, so that neither 1e-20 nor 1e30 under- or overflows.
std::optional<vec3> UnitNormal(const vec3& normal) {
    const float largest = std::max({std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)});
    if (!(largest > 0) || !std::isfinite(largest)) return std::nullopt;
    return glm::normalize(normal / largest);
}

// One output piece: its mesh, where its vertices came from, and the rim of its cut.
struct Piece {
    Mesh mesh;
    std::vector<int32_t> fromSource, fromCut;
    CutLoops rim;
    int triangles = 0;
};

class SliceJob {
public:
    SliceJob(const Mesh& mesh, const vec3& point, const vec3& normal, const MeshSlicer::Cap& cap)
        : hasColors_(!mesh.colors.empty() && mesh.colors.size() == mesh.vertices.size()),
          m_(mesh),
          p_(point),
          n_(*UnitNormal(normal)),
          cap_(cap),
          welder_(0) {
        const vec3 up = std::fabs(n_.y) < 0.99f ? vec3(0, 1, 0) : vec3(0, 0, 1);
        v_ = glm::normalize(up - n_ * glm::dot(up, n_));
        u_ = glm::cross(n_, v_);
    }

    std::optional<MeshSlicer::Pieces> Run() {
        if (!ClassifyVertices()) return std::nullopt;
        Prepare(behind_);
        Prepare(ahead_);
        for (size_t s = 0; s < m_.subMeshes.size(); ++s) SplitSubMesh(static_cast<int>(s));
        if (behind_.triangles == 0 || ahead_.triangles == 0) return std::nullopt;
        auto loops = behind_.rim.Loops();
        const std::vector<uint32_t> cap = CapOfBehind(loops);
        const auto [low, high] = CutExtent();
        AddCap(behind_, cap, n_, low, high, false);
        AddCap(ahead_, cap, -n_, low, high, true);
        if (WeldedAway(loops, cap) && (IsSliver(behind_.mesh) || IsSliver(ahead_.mesh))) return std::nullopt;
        behind_.mesh.RecalculateBounds();
        ahead_.mesh.RecalculateBounds();
        return MeshSlicer::Pieces{std::move(behind_.mesh), std::move(ahead_.mesh)};
    }

private:
    // Signed distances, with a band of a hundred-thousandth of the mesh's size counted as on it.
    bool ClassifyVertices() {
        const size_t n = m_.vertices.size();
        if (n == 0) return false;
        distance_.resize(n);
        side_.resize(n);
        vec3 low = m_.vertices[0], high = low;
        for (size_t i = 0; i < n; ++i) {
            low = glm::min(low, m_.vertices[i]);
            high = glm::max(high, m_.vertices[i]);
        }
        AnchorNear(low, high);
        for (size_t i = 0; i < n; ++i) distance_[i] = glm::dot(n_, m_.vertices[i] - p_);
        // In double: the extent of a mesh 1e19 wide squared is past the largest float.
        const float band = static_cast<float>(1e-5 * std::max(glm::length(dvec3(high) - dvec3(low)), 1e-6));
        welder_ = PlanePointWelder(band);
        bool below = false, above = false;
        for (size_t i = 0; i < n; ++i) {
            const float d = distance_[i];
            side_[i] = d > band ? 1 : (d < -band ? -1 : 0);
            below |= side_[i] < 0;
            above |= side_[i] > 0;
        }
        sourceWeld_.assign(n, -1);
        return below && above;
    }

    // The same plane through its point nearest the mesh: a point far along the plane would leave
    // the in-plane coordinates of the cut no precision.
    void AnchorNear(const vec3& low, const vec3& high) {
        const dvec3 centre = (dvec3(low) + dvec3(high)) * 0.5, normal(n_);
        p_ = vec3(centre - normal * glm::dot(normal, centre - dvec3(p_)));
    }

    void Prepare(Piece& piece) const {
        piece.fromSource.assign(m_.vertices.size(), -1);
        piece.mesh.name = m_.name;
        piece.mesh.subMeshes.resize(std::max<size_t>(m_.subMeshes.size(), cap_.subMesh + 1));
    }

    dvec2 InPlane(const vec3& x) const {
        const vec3 d = x - p_;
        return {glm::dot(d, u_), glm::dot(d, v_)};
    }

    uint32_t Weld(const vec3& onPlane) {
        const uint32_t id = welder_.Weld(InPlane(onPlane));
        if (id == weldPositions_.size()) weldPositions_.push_back(onPlane);
        return id;
    }

    vec3 OntoPlane(const vec3& x) const { return x - n_ * glm::dot(n_, x - p_); }

    int32_t WeldOfSource(uint32_t i) {
        if (side_[i] != 0) return -1;
        if (sourceWeld_[i] < 0) sourceWeld_[i] = static_cast<int32_t>(Weld(OntoPlane(m_.vertices[i])));
        return sourceWeld_[i];
    }

    // The crossing point of an edge, made once per edge and always interpolated from its side
    // behind the plane, so that triangles on either side of a seam get the very same point.
    uint32_t CutOf(uint32_t a, uint32_t b) {
        const uint32_t behind = side_[a] < 0 ? a : b, ahead = side_[a] < 0 ? b : a;
        const uint64_t key = (static_cast<uint64_t>(behind) << 32) | ahead;
        auto [it, added] = cutOfEdge_.try_emplace(key, static_cast<uint32_t>(cuts_.size()));
        if (!added) return it->second;
        const float t = distance_[behind] / (distance_[behind] - distance_[ahead]);
        CutPoint c;
        c.weld = Weld(OntoPlane(glm::mix(m_.vertices[behind], m_.vertices[ahead], t)));
        c.position = weldPositions_[c.weld];
        const vec3 normal = glm::mix(m_.normals[behind], m_.normals[ahead], t);
        const float length = glm::length(normal);
        c.normal = length > 1e-12f ? normal / length : m_.normals[behind];
        c.uv = glm::mix(m_.uv[behind], m_.uv[ahead], t);
        c.color = hasColors_ ? glm::mix(m_.colors[behind], m_.colors[ahead], t) : Color(1);
        cuts_.push_back(c);
        return it->second;
    }

    // The plane point of a corner, or -1 off the plane.
    int32_t WeldOf(const CornerSource& corner) {
        return corner.cut ? static_cast<int32_t>(cuts_[corner.index].weld) : WeldOfSource(corner.index);
    }

    // The piece's vertex for a corner, made on first use.
    uint32_t VertexIn(Piece& piece, const CornerSource& corner, int32_t weld) {
        return corner.cut ? CutVertexIn(piece, corner.index) : SourceVertexIn(piece, corner.index, weld);
    }

    uint32_t CutVertexIn(Piece& piece, uint32_t cut) {
        const CutPoint& c = cuts_[cut];
        int32_t& slot = Slot(piece.fromCut, cut);
        if (slot < 0) {
            slot = static_cast<int32_t>(piece.mesh.vertices.size());
            Push(piece.mesh, c.position, c.normal, c.uv, c.color);
        }
        return static_cast<uint32_t>(slot);
    }

    uint32_t SourceVertexIn(Piece& piece, uint32_t i, int32_t weld) {
        int32_t& slot = piece.fromSource[i];
        if (slot < 0) {
            slot = static_cast<int32_t>(piece.mesh.vertices.size());
            const vec3 position = weld >= 0 ? weldPositions_[weld] : m_.vertices[i];
            Push(piece.mesh, position, m_.normals[i], m_.uv[i], hasColors_ ? m_.colors[i] : Color(1));
        }
        return static_cast<uint32_t>(slot);
    }

    static int32_t& Slot(std::vector<int32_t>& slots, uint32_t index) {
        if (slots.size() <= index) slots.resize(std::max<size_t>(index + 1, slots.size() * 2), -1);
        return slots[index];
    }

    void Push(Mesh& out, const vec3& position, const vec3& normal, const vec2& uv, const Color& color) const {
        out.vertices.push_back(position);
        out.normals.push_back(normal);
        out.uv.push_back(uv);
        if (hasColors_) out.colors.push_back(color);
    }

    // Two corners welded into one leave no triangle: the neighbours that share its other edges
    // see those welded the same way, so the piece stays closed.
    void Emit(Piece& piece, int subMesh, CornerSource a, CornerSource b, CornerSource c) {
        const std::array<CornerSource, 3> corners{a, b, c};
        const std::array<int32_t, 3> weld{WeldOf(a), WeldOf(b), WeldOf(c)};
        for (int e = 0; e < 3; ++e)
            if (weld[e] >= 0 && weld[e] == weld[(e + 1) % 3]) return;
        auto& tris = piece.mesh.subMeshes[subMesh];
        for (int k = 0; k < 3; ++k) tris.push_back(VertexIn(piece, corners[k], weld[k]));
        ++piece.triangles;
        for (int e = 0; e < 3; ++e) {
            const int32_t from = weld[e], to = weld[(e + 1) % 3];
            if (from >= 0 && to >= 0) piece.rim.AddEdge(static_cast<uint32_t>(from), static_cast<uint32_t>(to));
        }
    }

    Piece& PieceOf(uint32_t vertex) { return side_[vertex] < 0 ? behind_ : ahead_; }

    void SplitSubMesh(int s) {
        const auto& tris = m_.subMeshes[s];
        const auto count = static_cast<uint32_t>(m_.vertices.size());
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const std::array<uint32_t, 3> v{tris[t], tris[t + 1], tris[t + 2]};
            if (v[0] >= count || v[1] >= count || v[2] >= count) continue;
            SplitTriangle(s, v);
        }
    }

    void SplitTriangle(int s, const std::array<uint32_t, 3>& v) {
        const int a = side_[v[0]], b = side_[v[1]], c = side_[v[2]];
        auto source = [&](int k) { return CornerSource{false, v[k % 3]}; };
        if (std::min({a, b, c}) >= 0 || std::max({a, b, c}) <= 0) {
            Emit(WholeSide(v, a, b, c), s, source(0), source(1), source(2));
            return;
        }
        const std::array<int, 3> sides{a, b, c};
        const int zero = static_cast<int>(std::find(sides.begin(), sides.end(), 0) - sides.begin());
        if (zero < 3) {
            // On the plane at one corner: two triangles meet at the crossing of the opposite edge.
            const uint32_t x = v[(zero + 1) % 3], y = v[(zero + 2) % 3];
            const CornerSource m{true, CutOf(x, y)};
            Emit(PieceOf(x), s, source(zero), source(zero + 1), m);
            Emit(PieceOf(y), s, source(zero), m, source(zero + 2));
            return;
        }
        // One corner alone on its side: a triangle there, a quad of two triangles on the other.
        const int lone = (a == b) ? 2 : (a == c ? 1 : 0);
        const uint32_t l = v[lone], x = v[(lone + 1) % 3], y = v[(lone + 2) % 3];
        const CornerSource m1{true, CutOf(l, x)}, m2{true, CutOf(l, y)};
        Emit(PieceOf(l), s, source(lone), m1, m2);
        Emit(PieceOf(x), s, m1, source(lone + 1), source(lone + 2));
        Emit(PieceOf(x), s, m1, source(lone + 2), m2);
    }

    // A face lying in the plane bounds whatever is behind it, on the side its normal faces away from.
    Piece& WholeSide(const std::array<uint32_t, 3>& v, int a, int b, int c) {
        if (a > 0 || b > 0 || c > 0) return ahead_;
        if (a < 0 || b < 0 || c < 0) return behind_;
        const vec3 face = glm::cross(m_.vertices[v[1]] - m_.vertices[v[0]], m_.vertices[v[2]] - m_.vertices[v[0]]);
        return glm::dot(face, n_) > 0 ? behind_ : ahead_;
    }

    std::pair<dvec2, dvec2> CutExtent() const {
        dvec2 low(std::numeric_limits<double>::infinity()), high(-std::numeric_limits<double>::infinity());
        for (const dvec2& q : welder_.points()) {
            low = glm::min(low, q);
            high = glm::max(high, q);
        }
        return {low, high};
    }

    vec2 CapUv(const dvec2& q, const dvec2& low, const dvec2& high) const {
        const dvec2 size = high - low;
        const double s = size.x > 0 ? (q.x - low.x) / size.x : 0.5;
        const double t = size.y > 0 ? (q.y - low.y) / size.y : 0.5;
        const vec4& r = cap_.textureRect;
        return {r.x + static_cast<float>(s) * r.z, r.y + static_cast<float>(t) * r.w};
    }

    // The cap behind runs each rim edge the other way round, so with the rim it closes the piece;
    // the piece ahead has the same rim reversed, so its cap is the mirror.
    std::vector<uint32_t> CapOfBehind(std::vector<std::vector<uint32_t>>& loops) const {
        for (auto& loop : loops) std::reverse(loop.begin(), loop.end());
        return PolygonTriangulator::Triangulate(welder_.points(), loops);
    }

    // Whether welding may have closed the cut up: no rim is left, or the rim's loops enclose no
    // area facing out of the piece behind. An open surface's rim, which forms no loop, is not.
    bool WeldedAway(const std::vector<std::vector<uint32_t>>& loops, const std::vector<uint32_t>& cap) const {
        if (!behind_.rim.HasRim()) return true;
        if (loops.empty()) return false;
        const auto& q = welder_.points();
        double twiceArea = 0;
        for (size_t t = 0; t + 2 < cap.size(); t += 3) {
            const dvec2 a = q[cap[t]], b = q[cap[t + 1]], c = q[cap[t + 2]];
            twiceArea += (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        }
        return !(twiceArea < 0);  // u x v is -n: a face towards n turns clockwise in the plane's axes
    }

    // Encloses next to no volume for the size of its faces (measured from one of its corners, so
    // that a crumb far from the plane's point is judged at its own scale).
    static bool IsSliver(const Mesh& piece) {
        const auto tris = piece.AllTriangles();
        if (tris.empty()) return true;
        const glm::dvec3 origin(piece.vertices[tris[0]]);
        double volume = 0, scale = 0;
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const glm::dvec3 a = glm::dvec3(piece.vertices[tris[t]]) - origin,
                             b = glm::dvec3(piece.vertices[tris[t + 1]]) - origin,
                             c = glm::dvec3(piece.vertices[tris[t + 2]]) - origin;
            const double six = glm::dot(a, glm::cross(b, c));
            volume += six;
            scale += std::fabs(six);
        }
        return !(volume > 1e-9 * scale);
    }

    void AddCap(Piece& piece, const std::vector<uint32_t>& triangles, const vec3& outward, const dvec2& low,
                const dvec2& high, bool mirrored) {
        std::vector<int32_t> vertexOf(welder_.points().size(), -1);
        auto vertex = [&](uint32_t w) {
            if (vertexOf[w] < 0) {
                vertexOf[w] = static_cast<int32_t>(piece.mesh.vertices.size());
                Push(piece.mesh, weldPositions_[w], outward, CapUv(welder_.points()[w], low, high), Color(1));
            }
            return static_cast<uint32_t>(vertexOf[w]);
        };
        auto& tris = piece.mesh.subMeshes[cap_.subMesh];
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const uint32_t a = vertex(triangles[t]), b = vertex(triangles[t + 1]), c = vertex(triangles[t + 2]);
            if (mirrored) tris.insert(tris.end(), {c, b, a});
            else tris.insert(tris.end(), {a, b, c});
        }
    }

    const bool hasColors_;
    const Mesh& m_;
    vec3 p_, n_, u_{}, v_{};
    MeshSlicer::Cap cap_;
    std::vector<float> distance_;
    std::vector<int8_t> side_;
    std::vector<int32_t> sourceWeld_;
    PlanePointWelder welder_;
    std::vector<vec3> weldPositions_;
    std::vector<CutPoint> cuts_;
    std::unordered_map<uint64_t, uint32_t> cutOfEdge_;
    Piece behind_, ahead_;
};

// Normals and uvs for every vertex, so the cut can interpolate them.
bool HasAllAttributes(const Mesh& mesh) {
    return mesh.normals.size() == mesh.vertices.size() && mesh.uv.size() == mesh.vertices.size();
}

Mesh WithAllAttributes(const Mesh& mesh) {
    Mesh full = mesh;
    if (full.normals.size() != full.vertices.size()) full.RecalculateNormals();
    full.uv.resize(full.vertices.size(), vec2(0));
    return full;
}
}  // namespace

std::optional<MeshSlicer::Pieces> MeshSlicer::Slice(const Mesh& mesh, const vec3& point, const vec3& normal,
                                                    const Cap& cap) {
    if (!UnitNormal(normal) || cap.subMesh < 0) return std::nullopt;
    if (!HasAllAttributes(mesh)) return Slice(WithAllAttributes(mesh), point, normal, cap);
    return SliceJob(mesh, point, normal, cap).Run();
}

}  // namespace whittle
