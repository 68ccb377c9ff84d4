/*
 * Builds meshes from code or JSON and hands out shared copies. The helpers at the top append
 * vertices and triangles to a mesh, and Build strings them together into the primitive shapes.
 * Load tries the primitive names first, then its own cache, then a file that goes through
 * FromJson. The primitive cache keeps its meshes alive, while the file cache only watches them.
 * The setters raise the version so that a renderer can see a change. Code that fills the arrays
 * directly must refresh the bounds itself, as Build and FromJson do at their end.
 */
#include "engine/graphics/Mesh.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// One circle of a lathed profile. The normal is given as an outward part and a y part and need not
// have length 1, because Lathe normalizes it.
struct Ring {
    float radius;
    float y;
    float normalRadial;
    float normalY;
    float v;
};

// Surface of revolution around y: consecutive rings joined by quads, faces outward.
void Lathe(Mesh& m, const std::vector<Ring>& rings, int segments) {
    // Indices start at the current vertex count, so a shape can be added to a mesh that already
    // holds others, as the cylinder does with its caps.
    const int base = m.vertexCount();
    for (const Ring& r : rings) {
        // Each ring gets segments + 1 vertices. The last lies where the first does but has u = 1
        // instead of 0, so the texture does not run backwards across the last quad.
        for (int j = 0; j <= segments; ++j) {
            const float a = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(a), s = std::sin(a);
            m.vertices.push_back({r.radius * c, r.y, r.radius * s});
            m.normals.push_back(Vector3(r.normalRadial * c, r.normalY, r.normalRadial * s).normalized());
            m.uv.push_back({static_cast<float>(j) / static_cast<float>(segments), r.v});
        }
    }
    const int stride = segments + 1;
    // Rings must be listed from low y to high y, or the winding turns the faces inward. The test
    // is i + 1 < size because size() - 1 would wrap round for an empty list.
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int j = 0; j < segments; ++j) {
            // With 24 segments the stride is 25, so quad j = 3 between rings 1 and 2 uses a = base
            // + 28, b = base + 53, c = base + 54 and d = base + 29.
            const int a = base + static_cast<int>(i) * stride + j;
            const int b = a + stride, c = b + 1, d = a + 1;
            m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d});
        }
    }
}

// Flat disc at height y facing up (or down).
void Cap(Mesh& m, float radius, float y, bool up, int segments) {
    // The cap has its own rim vertices instead of reusing those of the side, since they need a
    // straight up or down normal to keep the edge sharp.
    const int centre = m.vertexCount();
    const Vector3 n = up ? Vector3::up() : Vector3::down();
    m.vertices.push_back({0.0f, y, 0.0f});
    m.normals.push_back(n);
    m.uv.push_back({0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        const float a = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const float c = std::cos(a), s = std::sin(a);
        m.vertices.push_back({radius * c, y, radius * s});
        m.normals.push_back(n);
        m.uv.push_back({0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int j = 0; j < segments; ++j) {
        // The rim starts one past the centre vertex. The two windings below are mirror images, so
        // that the front side follows the normal.
        const int p = centre + 1 + j, q = p + 1;
        if (up)
            m.triangles.insert(m.triangles.end(), {centre, q, p});
        else
            m.triangles.insert(m.triangles.end(), {centre, p, q});
    }
}

// Rectangle centred at c facing n, half sizes along the two axes.
void Face(Mesh& m, const Vector3& c, const Vector3& n, const Vector3& t, float halfS, float halfT) {
    // The second axis comes from n and t, which must be unit length and perpendicular for the half
    // sizes to hold. This order of the cross product also makes the winding below face along n.
    const Vector3 s = Vector3::Cross(n, t) * halfS;
    const Vector3 tt = t * halfT;
    const int base = m.vertexCount();
    const Vector3 corners[4] = {c - s - tt, c - s + tt, c + s + tt, c + s - tt};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(n);
        m.uv.push_back(uvs[i]);
    }
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Adds steps + 1 rings of a half sphere of radius 0.5, lowest first as Lathe needs. Halfway up a
// bottom half the latitude is -45 degrees, giving a radius of about 0.354 at centreY - 0.354.
void Hemisphere(std::vector<Ring>& rings, float centreY, bool top, int steps, float vFrom, float vTo) {
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Bottom: from the pole (-90 degrees) to the equator; top: equator to pole.
        const float lat = top ? t * kPi * 0.5f : -kPi * 0.5f + t * kPi * 0.5f;
        rings.push_back({0.5f * std::cos(lat), centreY + 0.5f * std::sin(lat), std::cos(lat), std::sin(lat),
                         vFrom + (vTo - vFrom) * t});
    }
}

// Reads an optional number array. A missing key gives an empty list and leaves ok alone. ok is
// only ever set to false, so one flag can gather the result of several calls.
std::vector<float> Floats(const Json& j, const char* key, bool& ok) {
    std::vector<float> out;
    if (!j.contains(key)) return out;
    const Json& a = j[key];
    if (!a.is_array()) {
        ok = false;
        return out;
    }
    out.reserve(a.size());
    for (const Json& v : a) {
        if (!v.is_number()) {
            ok = false;
            return {};
        }
        // Past the float range the conversion is undefined: refuse it.
        const double d = v.get<double>();
        // Written as a negated "in range" test so that NaN, which fails every comparison, is
        // refused too.
        if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) {
            ok = false;
            return {};
        }
        out.push_back(static_cast<float>(d));
    }
    return out;
}

// Triangle indices: whole numbers from 0 to INT_MAX, checked before they
// become ints (a huge value would not fit). Nothing when one is not.
std::optional<std::vector<int>> Indices(const Json& j, const char* key) {
    std::vector<int> out;
    // A missing key is an empty list, not a failure, so a document without triangles still loads.
    if (!j.contains(key)) return out;
    const Json& a = j[key];
    if (!a.is_array()) return std::nullopt;
    out.reserve(a.size());
    for (const Json& v : a) {
        if (!v.is_number()) return std::nullopt;
        const double d = v.get<double>();
        // A value such as 2.5 differs from its floor and is refused rather than cut to 2.
        if (!(d >= 0 && d <= double(std::numeric_limits<int>::max())) || d != std::floor(d)) return std::nullopt;
        out.push_back(static_cast<int>(d));
    }
    return out;
}

}  // namespace

// Bounds follow the positions, so this setter refreshes them. Code that edits the vertices array
// directly has to call RecalculateBounds and MarkChanged itself.
void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices = std::move(v);
    RecalculateBounds();
    MarkChanged();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals = std::move(n);
    MarkChanged();
}
void Mesh::SetColors(std::vector<Color> c) {
    colors = std::move(c);
    MarkChanged();
}
void Mesh::SetUVs(std::vector<Vector2> u) {
    uv = std::move(u);
    MarkChanged();
}
// Indices are not checked here, so vertices and triangles may be replaced in either order. IsValid
// judges the finished pair.
void Mesh::SetTriangles(std::vector<int> t) {
    triangles = std::move(t);
    MarkChanged();
}
// Empties the geometry but keeps counting the version upwards, so an emptied mesh is seen as
// changed and not as a new one.
void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
    boneWeights.clear();
    bindposes.clear();
    subMeshes.clear();
    bounds_ = Bounds();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    // Start from zero because normals are summed per vertex. An invalid mesh stops right after
    // this, since its indices could reach outside the arrays.
    normals.assign(vertices.size(), Vector3::zero());
    if (!IsValid()) return;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // large triangles weigh more in the normal of a shared vertex.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Start from a real vertex and not from zero, or a mesh far from the origin would get a box
    // stretching back to it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

// An empty mesh passes. RecalculateNormals relies on this check before it uses triangle entries as
// array positions.
bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    const int n = vertexCount();
    for (int t : triangles)
        if (t < 0 || t >= n) return false;
    // Negative values are ruled out before the casts, which would turn them into huge numbers. The
    // sum is taken in size_t because two large ints could overflow.
    for (const SubMesh& sm : subMeshes)
        if (sm.indexStart < 0 || sm.indexCount < 0 || sm.indexCount % 3 != 0 ||
            static_cast<size_t>(sm.indexStart) + static_cast<size_t>(sm.indexCount) > triangles.size())
            return false;
    return true;
}

// Without a sub-mesh list, index 0 stands for the whole triangle list. An index outside the range
// gives an empty range instead of failing.
Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    if (subMeshes.empty()) return index == 0 ? SubMesh{0, static_cast<int>(triangles.size())} : SubMesh{};
    if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
    return subMeshes[static_cast<size_t>(index)];
}

// Makes a fresh mesh at each call, owned by the caller and free to edit. Primitive is the shared
// counterpart.
std::unique_ptr<Mesh> Mesh::Build(PrimitiveType type) {
    auto m = std::make_unique<Mesh>();
    constexpr int kSegments = 24;
    switch (type) {
        // Six separate faces give 24 vertices, not 8, because each corner needs a different normal
        // and texture coordinate for each face it touches.
        case PrimitiveType::Box:
            m->name = "Cube";
            Face(*m, {0, 0, -0.5f}, Vector3::back(), Vector3::up(), 0.5f, 0.5f);
            Face(*m, {0, 0, 0.5f}, Vector3::forward(), Vector3::up(), 0.5f, 0.5f);
            Face(*m, {-0.5f, 0, 0}, Vector3::left(), Vector3::up(), 0.5f, 0.5f);
            Face(*m, {0.5f, 0, 0}, Vector3::right(), Vector3::up(), 0.5f, 0.5f);
            Face(*m, {0, 0.5f, 0}, Vector3::up(), Vector3::forward(), 0.5f, 0.5f);
            Face(*m, {0, -0.5f, 0}, Vector3::down(), Vector3::forward(), 0.5f, 0.5f);
            break;
        case PrimitiveType::Sphere: {
            m->name = "Sphere";
            std::vector<Ring> rings;
            const int steps = 16;
            for (int i = 0; i <= steps; ++i) {
                // Latitude runs from pole to pole in 16 steps of 11.25 degrees, giving 17 rings.
                // The radius is 0.5, so the cosine and sine alone serve as the normal.
                const float lat = -kPi * 0.5f + kPi * static_cast<float>(i) / steps;
                rings.push_back({0.5f * std::cos(lat), 0.5f * std::sin(lat), std::cos(lat), std::sin(lat),
                                 static_cast<float>(i) / steps});
            }
            Lathe(*m, rings, kSegments);
            break;
        }
        case PrimitiveType::Cylinder:
            m->name = "Cylinder";
            // Two rings are enough for a straight side. The normals point purely outward, with no
            // y part.
            Lathe(*m, {{0.5f, -1.0f, 1, 0, 0}, {0.5f, 1.0f, 1, 0, 1}}, kSegments);
            Cap(*m, 0.5f, 1.0f, true, kSegments);
            Cap(*m, 0.5f, -1.0f, false, kSegments);
            break;
        case PrimitiveType::Capsule: {
            m->name = "Capsule";
            std::vector<Ring> rings;
            // The last bottom ring at y = -0.5 and the first top ring at y = 0.5 both have radius
            // 0.5, so Lathe joins them into the straight side, which takes v from 0.25 to 0.75.
            Hemisphere(rings, -0.5f, false, 8, 0.0f, 0.25f);
            Hemisphere(rings, 0.5f, true, 8, 0.75f, 1.0f);
            Lathe(*m, rings, kSegments);
            break;
        }
        case PrimitiveType::Cone:
            m->name = "Cone";
            // The side moves in by 0.5 over a height of 1, so its normal leans up by 0.5 for each
            // 1 outward. The tip is a ring of radius 0, which lets each segment keep its own
            // normal there.
            Lathe(*m, {{0.5f, -0.5f, 1, 0.5f, 0}, {0.0f, 0.5f, 1, 0.5f, 1}}, kSegments);
            Cap(*m, 0.5f, -0.5f, false, kSegments);
            break;
        case PrimitiveType::Plane: {
            m->name = "Plane";
            const int n = 10;
            for (int i = 0; i <= n; ++i)
                for (int j = 0; j <= n; ++j) {
                    // A grid of 11 x 11 vertices one unit apart, from -5 to 5, making 200
                    // triangles. i runs along x and u, j along z and v.
                    m->vertices.push_back({-5.0f + static_cast<float>(i), 0.0f, -5.0f + static_cast<float>(j)});
                    m->normals.push_back(Vector3::up());
                    m->uv.push_back({static_cast<float>(i) / n, static_cast<float>(j) / n});
                }
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const int a = i * (n + 1) + j, b = a + 1, c = b + (n + 1), d = a + (n + 1);
                    m->triangles.insert(m->triangles.end(), {a, b, c, a, c, d});
                }
            break;
        }
        case PrimitiveType::Quad:
            m->name = "Quad";
            Face(*m, Vector3::zero(), Vector3::back(), Vector3::up(), 0.5f, 0.5f);
            break;
    }
    // The helpers push into the arrays without going through SetVertices, so the bounds are still
    // unset here.
    m->RecalculateBounds();
    return m;
}

// The map holds strong pointers, so each primitive is built once and kept. The lock stays held
// during the build, so two threads cannot both make one. Every caller gets the same mesh, and an
// edit to it would show everywhere.
std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::mutex mutex;
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> cache;
    std::lock_guard lock(mutex);
    auto& slot = cache[type];
    if (!slot) slot = std::shared_ptr<Mesh>(Build(type).release());
    return slot;
}

std::shared_ptr<Mesh> Mesh::PrimitiveByName(const std::string& name) {
    static const std::map<std::string, PrimitiveType> names = {
        {"box", PrimitiveType::Box},         {"cube", PrimitiveType::Box},      {"sphere", PrimitiveType::Sphere},
        {"cylinder", PrimitiveType::Cylinder}, {"capsule", PrimitiveType::Capsule}, {"cone", PrimitiveType::Cone},
        {"plane", PrimitiveType::Plane},     {"quad", PrimitiveType::Quad}};
    std::string lower;
    // Only ASCII letters are lowered, whatever the locale, so "Cube" and "CUBE" both find "cube".
    for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    auto it = names.find(lower);
    return it == names.end() ? nullptr : Primitive(it->second);
}

// Checks the whole document before it creates the mesh, so a failure never leaves a half-filled
// one behind.
std::shared_ptr<Mesh> Mesh::FromJson(const Json& doc, const std::string& source) {
    if (!doc.is_object()) {
        Debug::LogError("Mesh " + source + ": not a JSON object");
        return nullptr;
    }
    bool ok = true;
    const auto v = Floats(doc, "vertices", ok);
    const auto n = Floats(doc, "normals", ok);
    const auto u = Floats(doc, "uv", ok);
    const auto c = Floats(doc, "colors", ok);
    const auto t = Indices(doc, "triangles");
    if (!t) {
        Debug::LogError("Mesh " + source + ": \"triangles\" must be whole vertex numbers from 0 up");
        return nullptr;
    }
    if (!ok || v.size() % 3 != 0 || n.size() % 3 != 0 || u.size() % 2 != 0 || c.size() % 4 != 0) {
        Debug::LogError("Mesh " + source + ": arrays must be numbers in groups of 3 (vertices, normals), 2 (uv), 4 (colors)");
        return nullptr;
    }
    auto m = std::make_shared<Mesh>();
    m->name = source;
    m->path = source;
    const size_t count = v.size() / 3;
    for (size_t i = 0; i < count; ++i) m->vertices.push_back({v[3 * i], v[3 * i + 1], v[3 * i + 2]});
    // An optional array is used only when it has one entry per vertex. With 12 vertex numbers,
    // which make 4 vertices, 9 normal numbers make 3 and are left out.
    if (n.size() / 3 == count)
        for (size_t i = 0; i < count; ++i) m->normals.push_back({n[3 * i], n[3 * i + 1], n[3 * i + 2]});
    if (u.size() / 2 == count)
        for (size_t i = 0; i < count; ++i) m->uv.push_back({u[2 * i], u[2 * i + 1]});
    if (c.size() / 4 == count)
        for (size_t i = 0; i < count; ++i) m->colors.push_back({c[4 * i], c[4 * i + 1], c[4 * i + 2], c[4 * i + 3]});
    m->triangles = *t;
    if (!m->IsValid()) {
        Debug::LogError("Mesh " + source + ": triangle list is incomplete or indexes past the vertices");
        return nullptr;
    }
    // Runs after IsValid has passed, and also covers normals dropped above for having the wrong
    // count.
    if (m->normals.empty()) m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& nameOrPath) {
    // Primitive names win over files, so a file called "box" cannot be reached by that bare name.
    if (auto p = PrimitiveByName(nameOrPath)) return p;
    static std::mutex mutex;
    // Weak pointers let a mesh go once its last user drops it, and a later call then reads the
    // file again. The key is the name exactly as given.
    static std::map<std::string, std::weak_ptr<Mesh>> cache;
    std::lock_guard lock(mutex);
    if (auto cached = cache[nameOrPath].lock()) return cached;
    const auto file = AssetPaths::Resolve(nameOrPath, {".mesh.json", ".json"});
    std::optional<std::string> text = file ? AssetPaths::ReadText(*file) : std::nullopt;
    if (!text) {
        Debug::LogError("Mesh \"" + nameOrPath + "\" not found");
        return nullptr;
    }
    std::optional<Json> doc = JsonUtils::Parse(*text, nameOrPath);
    if (!doc) return nullptr;
    auto m = FromJson(*doc, nameOrPath);
    // Only a successful load is stored, so a name that failed is tried again next time.
    if (m) cache[nameOrPath] = m;
    return m;
}

}  // namespace engine
