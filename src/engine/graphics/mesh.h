#pragma once
// CPU-side meshes and textures. The renderer uploads them lazily by id and version and
// frees its copy when the object goes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::u8vec4 color{255};
  glm::vec2 uv{0};
};

// Ids of meshes and textures that were freed since the renderer last asked.
std::vector<uint64_t> TakeReleasedGpuIds();
uint64_t NewGpuId();

class Mesh {
 public:
  Mesh() : id_(NewGpuId()) {}
  Mesh(const Mesh& o)
      : vertices(o.vertices),
        indices(o.indices),
        boundsMin(o.boundsMin),
        boundsMax(o.boundsMax),
        id_(NewGpuId()) {}
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  // A mesh with the bounds of m and nothing to draw: what was merged into another mesh
  // keeps one, so that it can still be asked where it stands without holding its vertices.
  static std::shared_ptr<Mesh> BoundsOnly(const Mesh& m);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  glm::vec3 boundsMin{0}, boundsMax{0};

  // A mesh that never changes once drawn gives its vertices to the driver: the renderer
  // empties them once they are uploaded and keeps drawing its own copy. The indices and the
  // bounds stay, so the mesh still counts its triangles and knows where it is.
  bool releaseVerticesOnUpload = false;

  uint64_t Id() const { return id_; }
  uint32_t Version() const { return version_; }
  // Call after changing vertices or indices.
  void Changed() {
    ++version_;
    RecomputeBounds();
  }
  void RecomputeBounds();
  size_t TriangleCount() const { return indices.size() / 3; }
  bool HasBounds() const { return !indices.empty() || boundsOnly_; }

 private:
  uint64_t id_;
  uint32_t version_ = 1;
  bool boundsOnly_ = false;
};

enum class TextureFormat { RGBA8, R8 };

class Texture {
 public:
  Texture() : id_(NewGpuId()) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  std::string name;
  int width = 0, height = 0;
  TextureFormat format = TextureFormat::RGBA8;
  std::vector<uint8_t> pixels;  // rows from the top, premultiplied alpha for RGBA8
  bool linearFilter = true;
  // A picture that never changes gives its pixels to the driver: the renderer empties
  // pixels once they are uploaded, and the copy is not held twice.
  bool releasePixelsOnUpload = false;

  uint64_t Id() const { return id_; }
  uint32_t Version() const { return version_; }
  void Changed() { ++version_; }

 private:
  uint64_t id_;
  uint32_t version_ = 1;
};

}  // namespace engine
