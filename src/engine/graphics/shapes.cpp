#include "engine/graphics/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/transform.h"

namespace engine::shapes {
namespace {

constexpr float kPi = glm::pi<float>();
// Round things keep at least this many sides (unless asked for fewer): below it a post
// turns visibly square as it spins.
constexpr int kLeastRoundSides = 6;

// Geometry in the shape's own space. A triangle (a, b, c) faces where cross(b - a, c - a)
// points: outward for every solid of the kit.
struct Part {
  std::vector<glm::vec3> positions, normals;
  std::vector<uint32_t> indices;

  uint32_t Vertex(glm::vec3 p, glm::vec3 n) {
    positions.push_back(p);
    normals.push_back(n);
    return uint32_t(positions.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    // Zero-area triangles appear where rings meet at a pole or a seam; drop them.
    glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (glm::dot(n, n) < 1e-14f) return;
    indices.insert(indices.end(), {a, b, c});
  }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
};

void Emit(Mesh& mesh, const Part& part, const Paint& paint, const glm::mat4& at) {
  if (part.positions.empty()) return;
  float yMin = part.positions[0].y, yMax = yMin;
  for (auto& p : part.positions) {
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  float ySpan = yMax - yMin;
  glm::vec4 bottom(paint.bottom), top(paint.top);
  glm::mat3 linear(at);
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  bool mirrored = glm::determinant(linear) < 0;

  uint32_t base = uint32_t(mesh.vertices.size());
  mesh.vertices.reserve(mesh.vertices.size() + part.positions.size());
  for (size_t i = 0; i < part.positions.size(); ++i) {
    Vertex v;
    v.position = glm::vec3(at * glm::vec4(part.positions[i], 1));
    glm::vec3 n = normalMatrix * part.normals[i];
    float len = glm::length(n);
    v.normal = len > 0 ? n / len : glm::vec3(0, 1, 0);
    float t = ySpan > 0 ? (part.positions[i].y - yMin) / ySpan : 0.0f;
    v.color = glm::u8vec4(glm::mix(bottom, top, t) + 0.5f);
    mesh.vertices.push_back(v);
  }
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
    if (mirrored) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
  }
  mesh.Changed();
}

// ---------------------------------------------------------------- level of detail

// The largest stretch the matrix gives any direction (a column's length bounds it closely
// enough for the uniform and near-uniform scales models use).
float ScaleOf(const glm::mat4& at) {
  return std::max(
      {glm::length(glm::vec3(at[0])), glm::length(glm::vec3(at[1])), glm::length(glm::vec3(at[2]))});
}

// Segments for an arc of `radians` at world radius so that no chord sags from it by more
// than kChordTolerance; never more than asked for, never fewer than least.
int ArcSegments(float radius, float radians, int asked, int least) {
  if (asked <= least || radius <= kChordTolerance) return std::min(asked, std::max(least, 0));
  float step = 2 * std::acos(1 - kChordTolerance / radius);
  int needed = int(std::ceil(radians / step - 1e-4f));
  return std::clamp(needed, least, asked);
}

// Sides around a whole turn, kept even so that a small round thing looks the same width
// from either side.
int RoundSides(float radius, int asked) {
  int sides = ArcSegments(radius, 2 * kPi, asked, std::min(asked, kLeastRoundSides));
  if (sides < asked && sides % 2) ++sides;
  return std::min(sides, asked);
}

// Segments per quarter round of a bevel; none for a bevel finer than kFinestBevel.
int BevelSegments(float radius, int asked) {
  if (radius < kFinestBevel) return 0;
  return ArcSegments(radius, kPi / 2, asked, 1);
}

// ---------------------------------------------------------------- boxes

// A box of half-size h whose edges are cut by one flat chamfer of r, the cheapest bevel
// (44 triangles). Each face keeps its own normal at its corners, so the light still turns
// smoothly across the chamfer as it does on a rounded edge.
void ChamferedBox(Part& part, glm::vec3 h, float r) {
  glm::vec3 inner = h - r, centre(0, h.y, 0);
  // corners[axis][side][a][b]: face (axis, side)'s corner on the sides a, b of its other
  // two axes, in increasing axis order.
  uint32_t corners[3][2][2][2];
  for (int n = 0; n < 3; ++n)
    for (int side = 0; side < 2; ++side)
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
          int u = n == 0 ? 1 : 0, v = n == 2 ? 1 : 2;
          glm::vec3 p, normal(0);
          p[n] = side ? h[n] : -h[n];
          p[u] = a ? inner[u] : -inner[u];
          p[v] = b ? inner[v] : -inner[v];
          normal[n] = side ? 1.0f : -1.0f;
          corners[n][side][a][b] = part.Vertex(p + centre, normal);
        }
  // The box is convex: a triangle faces out when it faces away from the centre.
  auto outward = [&](uint32_t i, uint32_t j, uint32_t k) {
    glm::vec3 a = part.positions[i], b = part.positions[j], c = part.positions[k];
    if (glm::dot(glm::cross(b - a, c - a), a + b + c - 3.0f * centre) < 0) std::swap(j, k);
    part.Triangle(i, j, k);
  };
  auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    outward(a, b, c);
    outward(a, c, d);
  };
  // The corner of face n seen from a box corner s (a side per axis).
  auto at = [&](int n, glm::ivec3 s) {
    int u = n == 0 ? 1 : 0, v = n == 2 ? 1 : 2;
    return corners[n][s[n]][s[u]][s[v]];
  };
  for (int n = 0; n < 3; ++n)
    for (int side = 0; side < 2; ++side) {
      auto& c = corners[n][side];
      quad(c[0][0], c[1][0], c[1][1], c[0][1]);
    }
  // An edge runs along axis k between the faces of the other two axes.
  for (int k = 0; k < 3; ++k) {
    int n0 = k == 0 ? 1 : 0, n1 = k == 2 ? 1 : 2;
    for (int s0 = 0; s0 < 2; ++s0)
      for (int s1 = 0; s1 < 2; ++s1) {
        glm::ivec3 lo(0), hi(0);
        lo[n0] = hi[n0] = s0;
        lo[n1] = hi[n1] = s1;
        hi[k] = 1;
        quad(at(n0, lo), at(n0, hi), at(n1, hi), at(n1, lo));
      }
  }
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y)
      for (int z = 0; z < 2; ++z) outward(at(0, {x, y, z}), at(1, {x, y, z}), at(2, {x, y, z}));
}

// ---------------------------------------------------------------- revolving

struct ProfilePoint {
  glm::vec2 p;  // radius, y
  glm::vec2 n;  // outward normal in the (radius, y) plane
};

// Revolves points around y. Consecutive points at the same place are a crease: they get
// separate rings and nothing is drawn between them. wrap joins the last ring to the first.
void Revolve(Part& part, const std::vector<ProfilePoint>& profile, int sides, bool wrap = false) {
  sides = std::max(sides, 3);
  float step = 2 * kPi / float(sides);
  std::vector<std::vector<uint32_t>> rings;
  for (const ProfilePoint& pp : profile) {
    std::vector<uint32_t> ring(sides);
    bool pole = pp.p.x <= 1e-6f;
    for (int j = 0; j < sides; ++j) {
      // A pole has one vertex per side, each with the normal of the middle of its side,
      // so the apex of a cone shades like its faces.
      float a = (float(j) + (pole ? 0.5f : 0.0f)) * step;
      glm::vec3 dir(std::cos(a), 0, std::sin(a));
      glm::vec3 pos = pole ? glm::vec3(0, pp.p.y, 0) : dir * pp.p.x + glm::vec3(0, pp.p.y, 0);
      ring[j] = part.Vertex(pos, dir * pp.n.x + glm::vec3(0, pp.n.y, 0));
    }
    rings.push_back(std::move(ring));
  }
  size_t count = profile.size();
  size_t spans = wrap ? count : count - 1;
  for (size_t i = 0; i < spans; ++i) {
    size_t k = (i + 1) % count;
    const ProfilePoint &p0 = profile[i], &p1 = profile[k];
    if (glm::distance(p0.p, p1.p) < 1e-6f) continue;
    bool pole0 = p0.p.x <= 1e-6f, pole1 = p1.p.x <= 1e-6f;
    if (pole0 && pole1) continue;
    for (int j = 0; j < sides; ++j) {
      int jn = (j + 1) % sides;
      uint32_t a = rings[i][j], d = rings[i][jn], b = rings[k][j], c = rings[k][jn];
      if (pole0)
        part.Triangle(a, b, c);
      else if (pole1)
        part.Triangle(a, b, d);
      else
        part.Quad(a, b, c, d);
    }
  }
}

glm::vec2 OutwardNormal(glm::vec2 from, glm::vec2 to) {
  glm::vec2 d = glm::normalize(to - from);
  return {d.y, -d.x};
}

// Profile points along an arc around centre, normals turning from angle a0 to a1 (radians).
void AddArc(std::vector<ProfilePoint>& out, glm::vec2 centre, float radius, float a0, float a1,
            int segments) {
  segments = std::max(segments, 1);
  for (int k = 0; k <= segments; ++k) {
    float a = a0 + (a1 - a0) * float(k) / float(segments);
    glm::vec2 n(std::cos(a), std::sin(a));
    out.push_back({centre + n * radius, n});
  }
}

// A frustum from radius r0 at y = 0 to r1 at y = h, rims rounded by rim; r1 = 0 is a cone.
// scale is the placing matrix's, which sets how much detail is worth drawing.
void Frustum(Part& part, float r0, float r1, float h, int sides, float rim, int rimSegments, float scale) {
  r0 = std::max(r0, 0.0f);
  r1 = std::max(r1, 0.0f);
  h = std::max(h, 1e-4f);
  sides = RoundSides(std::max(r0, r1) * scale, sides);
  glm::vec2 ns = OutwardNormal({r0, 0}, {r1, h});
  float maxRim = std::min({r0, h * 0.5f, r1 > 0 ? r1 : r0});
  rim = std::clamp(rim, 0.0f, maxRim * 0.999f);
  if (rim > 0) {
    rimSegments = BevelSegments(rim * scale, std::max(rimSegments, 1));
    if (rimSegments == 0) rim = 0;
  }
  float sideAngle = std::atan2(ns.y, ns.x);
  std::vector<ProfilePoint> profile;
  profile.push_back({{0, 0}, {0, -1}});
  // A rim arc passes through its widest point, so that radius is the real width.
  auto rimArc = [&](glm::vec2 c, float a0, float a1) {
    if (a0 < -0.05f && a1 > 0.05f) {
      AddArc(profile, c, rim, a0, 0, rimSegments);
      profile.pop_back();
      AddArc(profile, c, rim, 0, a1, 1);
    } else {
      AddArc(profile, c, rim, a0, a1, rimSegments);
    }
  };
  if (rim > 0) {
    rimArc({r0 + (-rim - ns.y * rim) / ns.x, rim}, -kPi / 2, sideAngle);
  } else {
    profile.push_back({{r0, 0}, {0, -1}});
    profile.push_back({{r0, 0}, ns});
  }
  if (r1 <= 0) {
    profile.push_back({{0, h}, ns});
  } else if (rim > 0) {
    rimArc({r1 + (-rim + ns.y * rim) / ns.x, h - rim}, sideAngle, kPi / 2);
    profile.push_back({{0, h}, {0, 1}});
  } else {
    profile.push_back({{r1, h}, ns});
    profile.push_back({{r1, h}, {0, 1}});
    profile.push_back({{0, h}, {0, 1}});
  }
  Revolve(part, profile, sides);
}

// ---------------------------------------------------------------- flat outlines

float Cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross2(b - a, p - a) > 0 && Cross2(c - b, p - b) > 0 && Cross2(a - c, p - c) > 0;
}

// Ear clipping of a simple counter-clockwise polygon; returns index triples.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& poly) {
  std::vector<uint32_t> out, left(poly.size());
  for (size_t i = 0; i < poly.size(); ++i) left[i] = uint32_t(i);
  size_t guard = 0;
  while (left.size() > 3 && guard++ < poly.size() * poly.size()) {
    bool clipped = false;
    for (size_t i = 0; i < left.size(); ++i) {
      uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
      glm::vec2 a = poly[ia], b = poly[ib], c = poly[ic];
      if (Cross2(b - a, c - b) <= 0) continue;  // reflex corner
      bool empty = true;
      for (uint32_t other : left)
        if (other != ia && other != ib && other != ic && InTriangle(poly[other], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      left.erase(left.begin() + long(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: fan the rest
  }
  for (size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
  return out;
}

}  // namespace

glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
  return glm::translate(glm::mat4(1), position) * glm::mat4_cast(Transform::FromEuler(eulerDegrees)) *
         glm::scale(glm::mat4(1), scale);
}

void Add(Mesh& mesh, const RoundedBox& box, Paint paint, const glm::mat4& at) {
  glm::vec3 h = glm::max(box.size * 0.5f, glm::vec3(1e-4f));
  float r = std::clamp(box.radius, 0.0f, std::min({h.x, h.y, h.z}));
  // A grid step is two chords of the quarter round: one past the flat face, one to the
  // edge's middle.
  float world = r * ScaleOf(at);
  int asked = std::max(box.segments, 1);
  int chords = r > 0 && BevelSegments(world, asked) > 0 ? ArcSegments(world, kPi / 2, 2 * asked, 1) : 0;
  if (chords == 0) r = 0;
  if (chords == 1) {
    Part part;
    ChamferedBox(part, h, r);
    Emit(mesh, part, paint, at);
    return;
  }
  int segs = (chords + 1) / 2;
  glm::vec3 inner = h - r;

  // Grid lines per axis: the flat middle, and the bevel spaced by equal angles
  // (tan keeps the turn even once the point is pushed out to the rounded surface).
  auto samples = [&](float half, float in) {
    std::vector<float> s;
    for (int k = segs; k >= 0; --k)
      s.push_back(-in - (half - in) * std::tan(kPi / 4 * float(k) / float(std::max(segs, 1))));
    for (int k = 0; k <= segs; ++k)
      s.push_back(in + (half - in) * std::tan(kPi / 4 * float(k) / float(std::max(segs, 1))));
    if (segs == 0) s = {-half, half};
    s.erase(std::unique(s.begin(), s.end(), [](float a, float b) { return std::abs(a - b) < 1e-6f; }),
            s.end());
    return s;
  };
  std::vector<float> axis[3] = {samples(h.x, inner.x), samples(h.y, inner.y), samples(h.z, inner.z)};

  Part part;
  // Each face: its normal axis and two in-face axes with cross(u, v) = normal.
  struct Face {
    int n, u, v;
    float sign;
  };
  const Face faces[6] = {{0, 1, 2, 1},  {0, 2, 1, -1}, {1, 2, 0, 1},
                         {1, 0, 2, -1}, {2, 0, 1, 1},  {2, 1, 0, -1}};
  for (const Face& f : faces) {
    const auto &su = axis[f.u], &sv = axis[f.v];
    std::vector<uint32_t> grid(su.size() * sv.size());
    for (size_t j = 0; j < sv.size(); ++j)
      for (size_t i = 0; i < su.size(); ++i) {
        glm::vec3 g(0);
        g[f.n] = f.sign * h[f.n];
        g[f.u] = su[i];
        g[f.v] = sv[j];
        glm::vec3 n(0), p = g;
        if (r > 0) {
          glm::vec3 core = glm::clamp(g, -inner, inner);
          n = glm::normalize(g - core);
          p = core + n * r;
        } else {
          n[f.n] = f.sign;
        }
        grid[j * su.size() + i] = part.Vertex(p + glm::vec3(0, h.y, 0), n);
      }
    for (size_t j = 0; j + 1 < sv.size(); ++j)
      for (size_t i = 0; i + 1 < su.size(); ++i) {
        size_t w = su.size();
        part.Quad(grid[j * w + i], grid[j * w + i + 1], grid[(j + 1) * w + i + 1], grid[(j + 1) * w + i]);
      }
  }
  Emit(mesh, part, paint, at);
}

void Add(Mesh& mesh, const Capsule& c, Paint paint, const glm::mat4& at) {
  float r = std::max(c.radius, 1e-4f);
  float height = std::max(c.height, 2 * r);
  float world = r * ScaleOf(at);
  int segments = ArcSegments(world, kPi / 2, c.segments, 1);
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0, r}, r, -kPi / 2, 0, segments);
  AddArc(profile, {0, height - r}, r, 0, kPi / 2, segments);
  Part part;
  Revolve(part, profile, RoundSides(world, c.sides));
  Emit(mesh, part, paint, at);
}

void Add(Mesh& mesh, const Sphere& s, Paint paint, const glm::mat4& at) {
  float scale = ScaleOf(at);
  float around = std::max(s.radii.x, s.radii.z) * scale;
  float across = std::max(around, s.radii.y * scale);
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0, 0}, 1, -kPi / 2, kPi / 2, ArcSegments(across, kPi, std::max(s.rings, 2), 2));
  Part part;
  Revolve(part, profile, RoundSides(around, s.sides));
  Emit(mesh, part, paint, at * glm::scale(glm::mat4(1), s.radii));
}

void Add(Mesh& mesh, const Cylinder& c, Paint paint, const glm::mat4& at) {
  Part part;
  Frustum(part, c.radius, c.topRadius < 0 ? c.radius : c.topRadius, c.height, c.sides, c.rimRadius,
          c.rimSegments, ScaleOf(at));
  Emit(mesh, part, paint, at);
}

void Add(Mesh& mesh, const Cone& c, Paint paint, const glm::mat4& at) {
  Part part;
  Frustum(part, c.radius, 0, c.height, c.sides, c.rimRadius, c.rimSegments, ScaleOf(at));
  Emit(mesh, part, paint, at);
}

void Add(Mesh& mesh, const Lathe& l, Paint paint, const glm::mat4& at) {
  std::vector<glm::vec2> pts;
  for (glm::vec2 p : l.profile)
    if (pts.empty() || glm::distance(pts.back(), p) > 1e-6f)
      pts.push_back(glm::vec2(std::max(p.x, 0.0f), p.y));
  if (pts.size() < 2) return;
  float crease = std::cos(glm::radians(l.creaseDegrees));
  std::vector<ProfilePoint> profile;
  for (size_t i = 0; i < pts.size(); ++i) {
    bool hasPrev = i > 0, hasNext = i + 1 < pts.size();
    glm::vec2 nPrev = hasPrev ? OutwardNormal(pts[i - 1], pts[i]) : glm::vec2(0);
    glm::vec2 nNext = hasNext ? OutwardNormal(pts[i], pts[i + 1]) : glm::vec2(0);
    if (!hasPrev) {
      profile.push_back({pts[i], nNext});
    } else if (!hasNext) {
      profile.push_back({pts[i], nPrev});
    } else if (glm::dot(nPrev, nNext) < crease) {
      profile.push_back({pts[i], nPrev});
      profile.push_back({pts[i], nNext});
    } else {
      profile.push_back({pts[i], glm::normalize(nPrev + nNext)});
    }
  }
  float widest = 0;
  for (glm::vec2 p : pts) widest = std::max(widest, p.x);
  Part part;
  Revolve(part, profile, RoundSides(widest * ScaleOf(at), l.sides));
  Emit(mesh, part, paint, at);
}

void Add(Mesh& mesh, const Extrusion& e, Paint paint, const glm::mat4& at) {
  std::vector<glm::vec2> outline;
  for (glm::vec2 p : e.outline)
    if (outline.empty() || glm::distance(outline.back(), p) > 1e-6f) outline.push_back(p);
  if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < 1e-6f) outline.pop_back();
  size_t n = outline.size();
  if (n < 3) return;
  float area = 0;
  for (size_t i = 0; i < n; ++i) area += Cross2(outline[i], outline[(i + 1) % n]);
  if (area < 0) std::reverse(outline.begin(), outline.end());

  float depth = std::max(e.depth, 1e-4f);
  float bevel = std::clamp(e.bevel, 0.0f, depth * 0.5f);
  if (BevelSegments(bevel * ScaleOf(at), 1) == 0) bevel = 0;
  float z0 = -depth * 0.5f, z1 = depth * 0.5f;
  float crease = std::cos(glm::radians(e.creaseDegrees));

  std::vector<glm::vec2> edgeNormal(n), inset(n);
  for (size_t i = 0; i < n; ++i) edgeNormal[i] = OutwardNormal(outline[i], outline[(i + 1) % n]);
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 a = edgeNormal[(i + n - 1) % n], b = edgeNormal[i];
    glm::vec2 m = glm::normalize(a + b);
    float k = std::min(1.0f / std::max(glm::dot(m, b), 0.2f), 3.0f);  // mitre, capped at spikes
    inset[i] = outline[i] - m * bevel * k;
  }

  Part part;
  // Face rims (inset, facing along z) and the two rings of the side wall. A sharp corner
  // of the outline splits the wall's vertices so each face of the wall stays flat.
  std::vector<uint32_t> front(n), back(n);
  for (size_t i = 0; i < n; ++i) {
    front[i] = part.Vertex(glm::vec3(inset[i], z0), {0, 0, -1});
    back[i] = part.Vertex(glm::vec3(inset[i], z1), {0, 0, 1});
  }
  std::vector<uint32_t> wallStart[2], wallEnd[2];  // per edge: vertex at its start and end
  for (int ring = 0; ring < 2; ++ring) {
    float z = ring == 0 ? z0 + bevel : z1 - bevel;
    std::vector<uint32_t> in(n), out(n);  // vertex ending the previous edge / starting the next
    for (size_t i = 0; i < n; ++i) {
      glm::vec2 a = edgeNormal[(i + n - 1) % n], b = edgeNormal[i];
      glm::vec3 p(outline[i], z);
      if (glm::dot(a, b) < crease) {
        in[i] = part.Vertex(p, glm::vec3(a, 0));
        out[i] = part.Vertex(p, glm::vec3(b, 0));
      } else {
        in[i] = out[i] = part.Vertex(p, glm::vec3(glm::normalize(a + b), 0));
      }
    }
    wallStart[ring].resize(n);
    wallEnd[ring].resize(n);
    for (size_t i = 0; i < n; ++i) {
      wallStart[ring][i] = out[i];
      wallEnd[ring][i] = in[(i + 1) % n];
    }
  }
  for (size_t i = 0; i < n; ++i) {
    size_t k = (i + 1) % n;
    part.Quad(front[i], front[k], wallEnd[0][i], wallStart[0][i]);
    part.Quad(wallStart[0][i], wallEnd[0][i], wallEnd[1][i], wallStart[1][i]);
    part.Quad(wallStart[1][i], wallEnd[1][i], back[k], back[i]);
  }
  std::vector<uint32_t> tris = Triangulate(inset);
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    part.Triangle(back[tris[t]], back[tris[t + 1]], back[tris[t + 2]]);
    part.Triangle(front[tris[t]], front[tris[t + 2]], front[tris[t + 1]]);
  }
  Emit(mesh, part, paint, at);
}

void Add(Mesh& mesh, const Plane& p, Paint paint, const glm::mat4& at) {
  glm::vec2 h = p.size * 0.5f;
  Part part;
  glm::vec3 up(0, 1, 0);
  uint32_t a = part.Vertex({-h.x, 0, -h.y}, up), b = part.Vertex({-h.x, 0, h.y}, up);
  uint32_t c = part.Vertex({h.x, 0, h.y}, up), d = part.Vertex({h.x, 0, -h.y}, up);
  part.Quad(a, b, c, d);
  Emit(mesh, part, paint, at);
}

void Add(Mesh& mesh, const Disc& d, Paint paint, const glm::mat4& at) {
  int sides = RoundSides(d.radius * ScaleOf(at), std::max(d.sides, 3));
  Part part;
  glm::vec3 up(0, 1, 0);
  uint32_t centre = part.Vertex({0, 0, 0}, up);
  std::vector<uint32_t> ring(sides);
  for (int j = 0; j < sides; ++j) {
    float a = 2 * kPi * float(j) / float(sides);
    ring[j] = part.Vertex({d.radius * std::cos(a), 0, d.radius * std::sin(a)}, up);
  }
  for (int j = 0; j < sides; ++j) part.Triangle(centre, ring[(j + 1) % sides], ring[j]);
  Emit(mesh, part, paint, at);
}

void Add(Mesh& mesh, const Torus& t, Paint paint, const glm::mat4& at) {
  std::vector<ProfilePoint> profile;
  float scale = ScaleOf(at);
  int tube = RoundSides(t.tubeRadius * scale, std::max(t.tubeSides, 3));
  for (int k = 0; k < tube; ++k) {
    float a = -kPi / 2 + 2 * kPi * float(k) / float(tube);
    glm::vec2 n(std::cos(a), std::sin(a));
    profile.push_back({glm::vec2(t.radius, 0) + n * t.tubeRadius, n});
  }
  Part part;
  Revolve(part, profile, RoundSides((t.radius + t.tubeRadius) * scale, t.sides), true);
  Emit(mesh, part, paint, at);
}

void Append(Mesh& mesh, const Mesh& part, const glm::mat4& at, glm::vec4 tint) {
  glm::mat3 linear(at);
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  bool mirrored = glm::determinant(linear) < 0;
  uint32_t base = uint32_t(mesh.vertices.size());
  for (Vertex v : part.vertices) {
    v.position = glm::vec3(at * glm::vec4(v.position, 1));
    glm::vec3 n = normalMatrix * v.normal;
    float len = glm::length(n);
    v.normal = len > 0 ? n / len : glm::vec3(0, 1, 0);
    v.color = glm::u8vec4(glm::clamp(glm::vec4(v.color) * tint, 0.0f, 255.0f) + 0.5f);
    mesh.vertices.push_back(v);
  }
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
    if (mirrored) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
  }
  mesh.Changed();
}

}  // namespace engine::shapes
