/*
 * Draws a DrawList with OpenGL ES 3 and shows it in the window. Each frame splits the opaque items
 * into small meshes merged on the CPU and larger ones drawn as instanced runs, then draws the
 * sun's depth, the solids, the transparent items and the overlay, and presents the result. Shadow
 * casters and lit items that stand still can be kept in a depth map and a picture, so later frames
 * need not draw them again. Two StillCasters decide when those serve, and the frame's lists follow
 * their decision. GL state carries over from step to step, so the order of calls matters.
 */
#include "platform/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/graphics/draw_order.h"
#include "platform/gl_shaders.h"
#include "platform/still_casters.h"

namespace platform {
namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::WorldShader;

// Instance attributes: the model matrix's four columns, tint, params, second colour.
constexpr int kInstanceFloats = 28;
constexpr GLuint kFirstInstanceAttribute = 4;

// A vertex already in world space, with the tint applied: what the vertex stage would
// have made of a mesh vertex and its instance.
struct MergedVertex {
  glm::vec3 position;
  glm::vec3 normal;
  // Floats, not the mesh's bytes: a tint may push a component above 1, and the product is not
  // rounded.
  glm::vec4 color;
  glm::vec2 uv;
};

// In software each call costs far more than the few thousand vertices of a small mesh;
// large meshes keep their own instanced call, and so do those whose vertices are only in
// the driver now.
bool Merged(const DrawItem& d, size_t mostTriangles) {
  // The limit counts triangles and the mesh counts indices, hence the factor of three: a limit of
  // 100 admits up to 300 indices. A mesh that gave up its vertices on upload fails the last test
  // and stays with the instanced calls.
  return !d.transparent && (d.shader == WorldShader::Lit || d.shader == WorldShader::Unlit) && d.mesh &&
         d.mesh->indices.size() <= mostTriangles * 3 && !d.mesh->vertices.empty();
}

// Mirrors the world vertex stage (normal scaled back, colour x tint) so that a merged mesh
// draws as its instance would.
void AppendMerged(std::vector<MergedVertex>& out, const DrawItem& d) {
  const glm::mat4& model = d.model;
  const glm::mat3 m(model);
  // Squared lengths of the matrix's columns, which are the squared scales along the mesh's axes.
  // Dividing the normal by them before multiplying by the matrix leaves the inverse scale that
  // normals need: with a scale of 2 on x, a normal of 1 becomes 1/4 and then 1/2. The small floor
  // prevents a division by zero when an axis is scaled to nothing.
  const glm::vec3 s2 =
      glm::max(glm::vec3(glm::dot(m[0], m[0]), glm::dot(m[1], m[1]), glm::dot(m[2], m[2])), glm::vec3(1e-8f));
  for (const engine::Vertex& v : d.mesh->vertices) {
    MergedVertex& o = out.emplace_back();
    o.position = glm::vec3(model * glm::vec4(v.position, 1.0f));
    // Not of unit length after a scale.
    o.normal = m * (v.normal / s2);
    o.color = glm::vec4(v.color) / 255.0f * d.tint;
    o.uv = v.uv;
  }
}

// Returns a shader the caller must delete. A failed compile deletes the shader and throws with the
// driver's message, cut to what fits in the buffer.
GLuint Compile(GLenum type, const std::string& source) {
  GLuint s = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return s;
}

// The version line must open the source, so the defines go between it and the body. Both stages
// get the same defines, which lets one pair of sources serve several programs. The caller owns the
// returned program.
GLuint Link(const std::string& defines, const char* vertex, const std::string& fragment) {
  std::string head = std::string(shaders::kVersion) + defines;
  GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, head + fragment);
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked for deletion here; the driver frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    glDeleteProgram(p);
    throw std::runtime_error(std::string("shader does not link: ") + log);
  }
  return p;
}

// A linked program and the places of its uniforms. A uniform the program lacks stays at -1, and GL
// ignores a glUniform call on -1, so the same setters can serve programs that use only some of
// these.
struct Program {
  GLuint id = 0;
  GLint viewProjection = -1, shadowMatrix = -1, normalOffset = -1, texture = -1, shadowMap = -1;
  GLint lightDirection = -1, sunColor = -1, skyAmbient = -1, groundAmbient = -1, viewDirection = -1;
  GLint shadowStrength = -1, shadowsOn = -1, shadowTexel = -1, viewport = -1, mode = -1;
  GLint sun = -1, depth = -1, inverseViewProjection = -1;  // the kept picture's

  void Load(GLuint program) {
    id = program;
    auto u = [&](const char* name) { return glGetUniformLocation(id, name); };
    viewProjection = u("uViewProjection");
    shadowMatrix = u("uShadowMatrix");
    normalOffset = u("uNormalOffset");
    texture = u("uTexture");
    shadowMap = u("uShadowMap");
    lightDirection = u("uLightDirection");
    sunColor = u("uSunColor");
    skyAmbient = u("uSkyAmbient");
    groundAmbient = u("uGroundAmbient");
    viewDirection = u("uViewDirection");
    shadowStrength = u("uShadowStrength");
    shadowsOn = u("uShadowsOn");
    shadowTexel = u("uShadowTexel");
    viewport = u("uViewport");
    mode = u("uMode");
    sun = u("uSun");
    depth = u("uDepth");
    inverseViewProjection = u("uInverseViewProjection");
    // glUniform1i writes to the program in use, so it must be bound first. The units are fixed
    // once here: 0 the item's texture, 1 the sun's depth, 2 and 3 the kept picture's sun and
    // depth. The drawing code binds its textures to these same units.
    glUseProgram(id);
    if (texture >= 0) glUniform1i(texture, 0);
    if (shadowMap >= 0) glUniform1i(shadowMap, 1);
    if (sun >= 0) glUniform1i(sun, 2);
    if (depth >= 0) glUniform1i(depth, 3);
  }
};

// The driver's copy of one mesh. The version tells which state of the mesh was last uploaded; 0
// stands for none yet.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint32_t version = 0;
  GLsizei indexCount = 0;
};

struct GpuTexture {
  GLuint id = 0;
  uint32_t version = 0;
};

// Merged opaque triangles of one shader and texture.
struct MergedBatch {
  uint32_t item;  // the first item, for its shader and texture
  uint32_t firstIndex;
  uint32_t indexCount;
};

// A run of consecutive items drawn as one instanced call.
struct Run {
  uint32_t item;  // the first item, for its mesh, texture and shader
  uint32_t firstInstance;
  uint32_t count;
};

// Folds the floats' bits into the hash, one xor and one multiply per value, so the order of the
// values counts. It compares bits and not numbers: 0.0 and -0.0 give different hashes.
void MixFloats(uint64_t& h, const float* f, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    uint32_t w;
    std::memcpy(&w, &f[i], sizeof w);
    h = (h ^ w) * 1099511628211ull;
  }
}

// What the kept picture bakes of the light: all but the shadow, which is shaded each frame.
uint64_t LightKey(const engine::LightSettings& L) {
  uint64_t h = 1469598103934665603ull;
  for (const glm::vec3* v : {&L.direction, &L.color, &L.ambient, &L.groundAmbient}) MixFloats(h, &v->x, 3);
  return h;
}

// An opaque lit item's look in the kept picture: the light, its tint and its texture.
uint64_t PictureLook(const DrawItem& d, uint64_t light) {
  uint64_t h = light ^ (d.texture ? d.texture->Id() * 0x9E3779B97F4A7C15ull : 0);
  MixFloats(h, &d.tint.x, 4);
  return h;
}

// Appends 16 matrix floats, column by column, and three vectors of 4: 28 in all. That sum must
// stay equal to kInstanceFloats, since Runs divides by it to find an instance's place and DrawRun
// derives its byte offsets from it.
void PushInstance(std::vector<float>& out, const DrawItem& d) {
  const float* m = &d.model[0][0];
  out.insert(out.end(), m, m + 16);
  for (const glm::vec4* v : {&d.tint, &d.params, &d.secondColor})
    out.insert(out.end(), {v->x, v->y, v->z, v->w});
}

}  // namespace

// Holds the GL objects, the frame's working lists and the steps of a frame. Nothing here frees
// itself: Destroy must run while the context is still current. The larger lists are members and
// are cleared, not rebuilt, so their memory is reused from frame to frame.
struct GlRenderer::Impl {
  Options options;
  int samples = 0;
  Program world[6];  // indexed by WorldShader
  Program shadow, overlay, copy, edge;
  Program kept;       // the lit program drawing the kept picture
  Program keptShade;  // shades the kept picture with this frame's shadow
  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::unordered_map<uint64_t, GpuTexture> textures;
  GLuint white = 0;
  GLuint instanceBuffer = 0;
  GLuint overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
  GLuint emptyVao = 0;
  GLuint mergedVao = 0, mergedVbo = 0, mergedIbo = 0;
  std::vector<MergedVertex> mergedVertices;
  std::vector<uint32_t> mergedIndices, mergedStillShadowIndices, mergedMovingShadowIndices;
  StillCasters still;
  std::vector<uint8_t> casterKind;
  // What has stood still is drawn once into a kept picture of its light, shaded with the
  // shadow each frame: by the same rules as the still casters.
  StillCasters stillPicture;
  // By place in the frame's opaque order: 0 never kept, 1 drawn into the scene, 2 in the kept
  // picture. DecidePicture fills it anew each frame.
  std::vector<uint8_t> pictureKind;
  std::vector<uint32_t> mergedPictureIndices;

  // Targets.
  glm::ivec2 size{0};
  // Renderbuffers can't be sampled, which is enough here because the scene is only resolved by a
  // blit. The edge filter has to read the picture and so uses sceneTexture instead.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;  // multisampled when samples > 1
  GLuint sceneTexture = 0;  // the world's picture instead of sceneColor, for the edge filter
  GLint edgeTexel = -1;
  GLuint resolveFbo = 0, resolveTexture = 0;
  int shadowSize = 0;
  GLuint shadowFbo = 0, shadowTexture = 0;
  // The still casters' depth, kept between frames; each frame starts from a copy of it.
  GLuint keptFbo = 0, keptTexture = 0;
  // The kept picture: light without the sun, the sun unshadowed, depth.
  GLuint pictureFbo = 0, pictureLight = 0, pictureSun = 0, pictureDepth = 0;
  bool haveFrame = false;

  engine::DrawStats stats;
  std::vector<float> instances;

  // Needs a current GL context, and options must already be set. Throws if a program does not
  // build.
  void Init() {
    // In the order of WorldShader, since the drawing code indexes world by the enum's value. The
    // assertion below checks only the first and last values, so a change of order between them has
    // to be repeated here.
    const char* names[6] = {"#define LIT\n", "#define UNLIT\n",  "#define SPRITE\n",
                            "#define SDF\n", "#define RADIAL\n", "#define PARTICLE\n"};
    static_assert(int(WorldShader::Lit) == 0 && int(WorldShader::Particle) == 5);
    const std::string worldFragment = std::string(shaders::kSunlit) + shaders::kWorldFragment;
    for (int i = 0; i < 6; ++i) world[i].Load(Link(names[i], shaders::kWorldVertex, worldFragment));
    // Shares the vertex stage and fragment source of the lit program, so kept items land on the
    // same pixels with the same depth as they would in the scene.
    kept.Load(Link("#define LIT\n#define KEPT\n", shaders::kWorldVertex, worldFragment));
    keptShade.Load(Link("", shaders::kCopyVertex, std::string(shaders::kSunlit) + shaders::kKeptFragment));
    shadow.Load(Link("", shaders::kShadowVertex, shaders::kShadowFragment));
    overlay.Load(Link("", shaders::kOverlayVertex, shaders::kOverlayFragment));
    copy.Load(Link("", shaders::kCopyVertex, shaders::kCopyFragment));
    edge.Load(Link("", shaders::kCopyVertex, shaders::kEdgeFragment));
    // Looked up apart, as Program has no member for it.
    edgeTexel = glGetUniformLocation(edge.id, "uTexel");

    // Stands in where an item has no texture: multiplying by white leaves the colour as it is. Its
    // filters must be set because the default one expects mipmaps, and a texture without them
    // would count as incomplete and read as black.
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &overlayVao);
    glGenBuffers(1, &overlayVbo);
    glGenBuffers(1, &overlayIbo);
    // The vertex array remembers the element buffer and the attribute pointers, but not the
    // current array buffer. That is why DrawOverlay binds the vertex array before filling the
    // indices and binds the vertex buffer again by hand.
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo);
    using V = engine::OverlayVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), (void*)offsetof(V, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), (void*)offsetof(V, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), (void*)offsetof(V, color));
    // Has no arrays enabled. The full-screen passes draw three vertices with it, and their vertex
    // stage has to make the positions by itself.
    glGenVertexArrays(1, &emptyVao);

    glGenVertexArrays(1, &mergedVao);
    glGenBuffers(1, &mergedVbo);
    glGenBuffers(1, &mergedIbo);
    // Uses the same locations 0 to 3 as a mesh's own vertex array, so the world programs draw
    // either kind. The instance attributes from 4 on stay disabled here and read the constants
    // that SetIdentityInstance gives.
    glBindVertexArray(mergedVao);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergedIbo);
    using M = MergedVertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(M), (void*)offsetof(M, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(M), (void*)offsetof(M, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(M), (void*)offsetof(M, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(M), (void*)offsetof(M, uv));
    glBindVertexArray(0);

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Capped by what the driver offers, and a single sample counts as none: asking for 1 gives 0,
    // asking for 8 where 4 is the limit gives 4. Zero matters beyond quality, since the edge
    // filter and the kept picture work only then.
    samples = std::min(options.samples, int(maxSamples));
    if (samples < 2) samples = 0;
  }

  // The reverse of Init and of what the frames made. GL skips the name 0 in a delete call, so
  // targets that were never made need no test.
  void Destroy() {
    ForgetParts();
    for (auto& [id, m] : meshes) FreeMesh(m);
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
    meshes.clear();
    textures.clear();
    for (auto& p : world) glDeleteProgram(p.id);
    glDeleteProgram(shadow.id);
    glDeleteProgram(overlay.id);
    glDeleteProgram(copy.id);
    glDeleteProgram(edge.id);
    glDeleteProgram(kept.id);
    glDeleteProgram(keptShade.id);
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &overlayVao);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &mergedVao);
    glDeleteBuffers(1, &mergedVbo);
    glDeleteBuffers(1, &mergedIbo);
    glDeleteBuffers(1, &overlayVbo);
    glDeleteBuffers(1, &overlayIbo);
    FreeTargets();
    FreeShadow();
  }

  // ---------------------------------------------------------------- resources

  void FreeMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }

  // Runs at the start of a frame, before Upload hands out references into the maps. Both
  // StillCasters forget the id too. An id is looked up in both maps because the list does not say
  // whether it belonged to a mesh or a texture.
  void ReleaseFreed() {
    for (uint64_t id : engine::TakeReleasedGpuIds()) {
      still.Forget(id);
      stillPicture.Forget(id);
      if (auto it = meshes.find(id); it != meshes.end()) {
        FreeMesh(it->second);
        meshes.erase(it);
      }
      if (auto it = textures.find(id); it != textures.end()) {
        glDeleteTextures(1, &it->second.id);
        textures.erase(it);
      }
    }
  }

  // Creates the buffers on first use and refills them when the mesh's version differs from the one
  // uploaded. The entry starts at version 0, so the first upload relies on Version() being
  // something else. The reference stays valid while other meshes are added, as unordered_map does
  // not move its elements; only ReleaseFreed and Destroy remove them.
  GpuMesh& Upload(const engine::Mesh& mesh) {
    GpuMesh& g = meshes[mesh.Id()];
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
      using V = engine::Vertex;
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), (void*)offsetof(V, position));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), (void*)offsetof(V, normal));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), (void*)offsetof(V, color));
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(V), (void*)offsetof(V, uv));
      // Seven vectors of four floats, locations 4 to 10, advance once per instance and not per
      // vertex. Their pointers are not set here: DrawRun sets them before each call, because they
      // depend on the run.
      for (GLuint a = 0; a < 7; ++a) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + a);
        glVertexAttribDivisor(kFirstInstanceAttribute + a, 1);
      }
    }
    if (g.version != mesh.Version()) {
      // Binding the vertex array also brings back the mesh's element buffer. Without it, the index
      // upload below would go into the buffer of whichever vertex array was bound last.
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(engine::Vertex)),
                   mesh.vertices.data(), GL_STATIC_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
      g.version = mesh.Version();
      g.indexCount = GLsizei(mesh.indices.size());
      // Swapping with an empty vector gives the memory back, which clear() would not do. The
      // indices stay, because the lists still test them. From then on Merged refuses this mesh.
      if (mesh.releaseVerticesOnUpload)
        std::vector<engine::Vertex>().swap(const_cast<engine::Mesh&>(mesh).vertices);
    }
    return g;
  }

  // Leaves the texture's upload on the active unit, which must be unit 0, and returns the name for
  // the caller to bind. No texture, or one without an area, gives the white pixel.
  GLuint Upload(const engine::Texture* t) {
    if (!t || t->width <= 0 || t->height <= 0) return white;
    GpuTexture& g = textures[t->Id()];
    if (!g.id) glGenTextures(1, &g.id);
    if (g.version != t->Version()) {
      glBindTexture(GL_TEXTURE_2D, g.id);
      // Rows are packed without padding. By default GL expects each row to start at a multiple of
      // 4 bytes and would misread an R8 texture 3 pixels wide.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      bool r8 = t->format == engine::TextureFormat::R8;
      // The bytes the driver will read: 3 by 2 pixels need 6 bytes as R8 and 24 as RGBA. With
      // fewer in the vector, null is passed instead, which reserves the texture without reading
      // past the end; its contents are then undefined.
      size_t need = size_t(t->width) * t->height * (r8 ? 1 : 4);
      const void* data = t->pixels.size() >= need ? t->pixels.data() : nullptr;
      glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, t->width, t->height, 0, r8 ? GL_RED : GL_RGBA,
                   GL_UNSIGNED_BYTE, data);
      GLint filter = t->linearFilter ? GL_LINEAR : GL_NEAREST;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      g.version = t->Version();
      if (t->releasePixelsOnUpload) std::vector<uint8_t>().swap(const_cast<engine::Texture*>(t)->pixels);
    }
    return g.id;
  }

  // ---------------------------------------------------------------- targets

  void FreeTargets() {
    glDeleteFramebuffers(1, &sceneFbo);
    glDeleteRenderbuffers(1, &sceneColor);
    glDeleteRenderbuffers(1, &sceneDepth);
    glDeleteTextures(1, &sceneTexture);
    sceneTexture = 0;
    glDeleteFramebuffers(1, &resolveFbo);
    glDeleteTextures(1, &resolveTexture);
    sceneFbo = sceneColor = sceneDepth = resolveFbo = resolveTexture = 0;
    FreePicture();
  }

  void FreePicture() {
    glDeleteFramebuffers(1, &pictureFbo);
    GLuint textures[3] = {pictureLight, pictureSun, pictureDepth};
    glDeleteTextures(3, textures);
    pictureFbo = pictureLight = pictureSun = pictureDepth = 0;
  }

  // Made when first kept, at the scene's size.
  void EnsurePicture() {
    // A change of size frees the picture through FreeTargets, so an existing one has the right
    // size.
    if (pictureFbo) return;
    auto make = [this](GLuint& t, GLenum internal, GLenum format, GLenum type) {
      glGenTextures(1, &t);
      glBindTexture(GL_TEXTURE_2D, t);
      glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), size.x, size.y, 0, format, type, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    };
    make(pictureLight, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    make(pictureSun, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    make(pictureDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    glGenFramebuffers(1, &pictureFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictureLight, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, pictureSun, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, pictureDepth, 0);
    const GLenum both[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    // Two outputs: the light without the sun goes to the first, the unshadowed sun to the second.
    // A new framebuffer writes only its first colour attachment unless told otherwise.
    glDrawBuffers(2, both);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("the kept picture's framebuffer is incomplete");
  }

  void FreeShadow() {
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowTexture);
    glDeleteFramebuffers(1, &keptFbo);
    glDeleteTextures(1, &keptTexture);
    shadowFbo = shadowTexture = keptFbo = keptTexture = 0;
  }

  // Makes one depth map with its framebuffer. The moving and the kept map both come from here,
  // because a depth blit needs equal formats and because either of them may be the one the lit
  // shaders read.
  static void MakeDepthTarget(int size, GLuint& texture, GLuint& fbo) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The sampler returns the result of the depth comparison, not the depth. Linear filtering of a
    // depth texture is allowed only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("the shadow framebuffer is incomplete");
  }

  // The filter takes the place of multisampling and is never combined with it.
  bool Filtering() const { return samples == 0 && options.edgeFilter; }

  // Does nothing while the size stays the same. Otherwise it frees all targets and makes them
  // anew, throwing if the driver rejects a combination.
  void EnsureTargets(glm::ivec2 want) {
    if (want == size && sceneFbo) return;
    FreeTargets();
    size = want;
    if (Filtering()) {
      glGenTextures(1, &sceneTexture);
      glBindTexture(GL_TEXTURE_2D, sceneTexture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      // Linear: the filter reads between pixels along an edge.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
      glGenRenderbuffers(1, &sceneColor);
      glBindRenderbuffer(GL_RENDERBUFFER, sceneColor);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    }
    glGenRenderbuffers(1, &sceneDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    // With 0 samples this call gives ordinary single-sample storage, so the filtered path can
    // share this depth buffer with the resolve framebuffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &sceneFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    if (sceneTexture)
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTexture, 0);
    else
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("the multisampled framebuffer is incomplete");

    glGenTextures(1, &resolveTexture);
    glBindTexture(GL_TEXTURE_2D, resolveTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &resolveFbo);
    // The finished picture ends up here on both paths, and both PresentToWindow and ReadPixels
    // take it from here.
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture, 0);
    // Filtered, the transparent world is drawn after the filter, against the world's depth.
    if (sceneTexture)
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("the resolve framebuffer is incomplete");
  }

  // Both maps are replaced together, so they always have the same size and the copy from one to
  // the other needs no scaling.
  void EnsureShadow(int want) {
    if (want == shadowSize && shadowFbo) return;
    FreeShadow();
    shadowSize = want;
    MakeDepthTarget(want, shadowTexture, shadowFbo);
    MakeDepthTarget(want, keptTexture, keptFbo);
  }

  // ---------------------------------------------------------------- drawing

  // Appends the instances of an order, split into runs of items that share a batch.
  std::vector<Run> Runs(const DrawList& list, const std::vector<uint32_t>& order) {
    std::vector<Run> runs;
    for (uint32_t i : order) {
      const DrawItem& d = list.items[i];
      if (!d.mesh || d.mesh->indices.empty()) continue;
      uint32_t at = uint32_t(instances.size() / kInstanceFloats);
      PushInstance(instances, d);
      if (!runs.empty() && engine::SameBatch(list.items[runs.back().item], d))
        ++runs.back().count;
      else
        runs.push_back({i, at, 1});
    }
    return runs;
  }

  // Returns the triangles drawn.
  int DrawRun(const DrawList& list, const Run& run, bool forShadow) {
    const DrawItem& d = list.items[run.item];
    GpuMesh& g = Upload(*d.mesh);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const size_t stride = kInstanceFloats * sizeof(float);
    // There is no base instance in this GL version, so the attribute pointers are moved to the
    // run's first instance. With 28 floats an instance takes 112 bytes: run 3's matrix starts at
    // byte 336 and its tint, the fifth vector, at 400.
    size_t base = size_t(run.firstInstance) * stride;
    for (GLuint a = 0; a < 7; ++a)
      glVertexAttribPointer(kFirstInstanceAttribute + a, 4, GL_FLOAT, GL_FALSE, GLsizei(stride),
                            (void*)(base + a * 4 * sizeof(float)));
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(run.count));
    ++stats.drawCalls;
    int tris = g.indexCount / 3 * int(run.count);
    (forShadow ? stats.shadowTriangles : stats.triangles) += tris;
    return tris;
  }

  // Matrix and tint need not match, since both are already worked into the vertices.
  static bool SameMergedBatch(const DrawItem& a, const DrawItem& b) {
    return a.shader == b.shader && a.texture == b.texture;
  }

  // Merged vertices are in world space with their tint applied: every instance attribute
  // takes its constant, an identity matrix and a white tint.
  static void SetIdentityInstance() {
    // These constants belong to the context and not to a vertex array, so setting them once after
    // the upload serves each merged draw of the frame.
    const GLuint a = kFirstInstanceAttribute;
    glVertexAttrib4f(a + 0, 1, 0, 0, 0);
    glVertexAttrib4f(a + 1, 0, 1, 0, 0);
    glVertexAttrib4f(a + 2, 0, 0, 1, 0);
    glVertexAttrib4f(a + 3, 0, 0, 0, 1);
    glVertexAttrib4f(a + 4, 1, 1, 1, 1);
    glVertexAttrib4f(a + 5, 0, 0, 0, 0);
    glVertexAttrib4f(a + 6, 0, 0, 0, 0);
  }

  // Ends the driver's part once it holds trianglesPerPart: a software driver rasterises a
  // part only when it ends, and then does so while the next one is given. One part at a
  // time waits for the rasteriser: each waiting part holds its own binned copy of the
  // triangles, and more of them would only cost memory.
  size_t partTriangles = 0;
  GLsync partWaiting = nullptr;
  // Called after each world draw with its triangles. With 1000 per part, draws of 600 and 500
  // reach 1100: the part ends and the count starts again from 0. A setting of 0 turns parts off.
  void Counted(size_t triangles) {
    if (options.trianglesPerPart == 0) return;
    partTriangles += triangles;
    if (partTriangles < options.trianglesPerPart) return;
    // The new part is fenced and flushed before the wait for the previous one, so the driver has
    // work while this thread waits. The flush is needed because the wait itself does not ask for
    // one, and a fence that was never sent would not be signalled.
    GLsync ended = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (partWaiting) glClientWaitSync(partWaiting, 0, GL_TIMEOUT_IGNORED);
    ForgetParts();
    partWaiting = ended;
    partTriangles = 0;
  }
  // Deletes the fence without waiting for it.
  void ForgetParts() {
    if (partWaiting) glDeleteSync(partWaiting);
    partWaiting = nullptr;
  }

  // Draws a stretch of the merged index buffer with the program in use. An empty stretch is not
  // drawn, so the caller may pass a count of 0 on frames without merged casters.
  void DrawMerged(uint32_t firstIndex, uint32_t indexCount, bool forShadow) {
    if (indexCount == 0) return;
    glBindVertexArray(mergedVao);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   (void*)(size_t(firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
    (forShadow ? stats.shadowTriangles : stats.triangles) += int(indexCount / 3);
  }

  // lit, when given, draws what the lit program would.
  void DrawMergedBatches(const DrawList& list, const std::vector<MergedBatch>& batches,
                         const glm::mat4& viewProjection, const Program* lit = nullptr) {
    int bound = -1;
    for (const MergedBatch& b : batches) {
      const DrawItem& d = list.items[b.item];
      int shader = std::clamp(int(d.shader), 0, 5);
      // Batches come sorted by shader, so the uniforms are set only when the shader changes.
      if (shader != bound) {
        SetWorldUniforms(lit && shader == 0 ? *lit : world[shader], list, viewProjection);
        bound = shader;
      }
      glBindTexture(GL_TEXTURE_2D, Upload(d.texture.get()));
      // In parts, the triangles in the same order.
      const size_t part = options.trianglesPerPart ? options.trianglesPerPart * 3 : b.indexCount;
      for (uint32_t at = 0; at < b.indexCount;) {
        // Takes what still fits in the current part. With 1000 triangles per part and 600 already
        // given, 3000 - 1800 leaves 1200 indices, 400 triangles. Counted restarts at the limit, so
        // there is always room for at least one triangle. Without parts the whole batch goes in
        // one call.
        const auto count = uint32_t(std::min<size_t>(part - partTriangles * 3, b.indexCount - at));
        DrawMerged(b.firstIndex + at, count, false);
        Counted(count / 3);
        at += count;
      }
    }
  }

  // The same values go to each world program; those without a given uniform ignore it. The light's
  // direction must not be zero, since normalizing it would give no number.
  void SetWorldUniforms(const Program& p, const DrawList& list, const glm::mat4& viewProjection) {
    const auto& L = list.light;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glm::vec3 dir = glm::normalize(L.direction);
    // The third row of the view matrix: the camera's z axis in world space. glm indexes by column
    // first, hence the changing first index.
    glm::vec3 viewDir(list.view[0][2], list.view[1][2], list.view[2][2]);
    glUniform3fv(p.lightDirection, 1, &dir[0]);
    glUniform3fv(p.sunColor, 1, &L.color[0]);
    glUniform3fv(p.skyAmbient, 1, &L.ambient[0]);
    glUniform3fv(p.groundAmbient, 1, &L.groundAmbient[0]);
    glUniform3fv(p.viewDirection, 1, &viewDir[0]);
    SetShadowUniforms(p, L);
  }

  // Shared by the world programs and the pass that shades the kept picture, so a shadow has the
  // same offset and strength on kept and freshly drawn surfaces. With an extent of 40 and a map of
  // 2048 the offset is 1.5 * 40 / 2048, about 0.03. The size is never 0, as Frame clamps it to at
  // least 64.
  void SetShadowUniforms(const Program& p, const engine::LightSettings& L) {
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, &L.shadowMatrix[0][0]);
    glUniform1f(p.shadowStrength, L.shadowStrength);
    glUniform1f(p.shadowsOn, L.shadows ? 1.0f : 0.0f);
    glUniform2f(p.shadowTexel, 1.0f / float(shadowSize), 1.0f / float(shadowSize));
    // About one and a half texels of the shadow map, in world units.
    glUniform1f(p.normalOffset, L.shadows ? 1.5f * L.shadowExtent / float(shadowSize) : 0.0f);
  }

  // The kept picture has one sample per pixel, so it can't stand in for part of a multisampled
  // scene.
  bool Picturing() const { return samples == 0 && options.keepStillPicture; }

  // Which opaque lit items are in the kept picture (pictureKind, by place in order), and
  // what to do with it this frame.
  StillCasters::Use DecidePicture(const DrawList& list, const std::vector<uint32_t>& order,
                                  const glm::mat4& viewProjection) {
    pictureKind.assign(order.size(), 0);
    if (!Picturing()) return StillCasters::Use::Direct;
    // The size is packed into one number, as EnsurePicture makes new textures after a resize: 1280
    // by 720 gives 83886800. The camera goes in as well, because the picture holds only for the
    // view it was drawn from.
    stillPicture.Begin(list.seconds, viewProjection, size.x * 65536 + size.y);
    const uint64_t light = LightKey(list.light);
    for (size_t k = 0; k < order.size(); ++k) {
      const DrawItem& d = list.items[order[k]];
      // Only opaque lit items qualify, the sort the kept program draws. The others keep kind 0 and
      // go into the scene each frame.
      if (d.shadowOnly || d.transparent || d.shader != WorldShader::Lit || !d.mesh || d.mesh->indices.empty())
        continue;
      pictureKind[k] =
          stillPicture.Add({d.mesh->Id(), d.mesh->Version(), d.model, PictureLook(d, light)}) ? 2 : 1;
    }
    const StillCasters::Use use = stillPicture.Decide();
    // InKeptDepth counts only the items for which Add returned true, in the order they were added.
    // So stillIndex moves on at kind 2 alone: for kinds 2, 1, 2 it is asked about 0 and then 1. A
    // still item that is not in the picture falls back to 1 and is drawn into the scene. When the
    // picture isn't used, they all do.
    for (size_t k = 0, stillIndex = 0; k < order.size(); ++k)
      if (pictureKind[k] == 2 &&
          (use == StillCasters::Use::Direct || !stillPicture.InKeptDepth(stillIndex++)))
        pictureKind[k] = 1;
    return use;
  }

  // The kept picture into the scene, with its depth, shaded with this frame's shadow.
  void ShadeKeptPicture(const DrawList& list, const glm::mat4& viewProjection) {
    glUseProgram(keptShade.id);
    // Leads from a pixel and its depth back to world space, the space the shadow matrix starts
    // from.
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(keptShade.inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    SetShadowUniforms(keptShade, list.light);
    glUniform2f(keptShade.viewport, float(size.x), float(size.y));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, pictureSun);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, pictureDepth);
    // Unit 0 comes last, so it stays the active one: the draws that follow bind their textures
    // without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pictureLight);
    glDisable(GL_CULL_FACE);
    // The depth test stays on but lets everything pass, because GL writes no depth with the test
    // off. The scene's depth buffer must receive the picture's depth, or the items drawn next
    // would not be hidden by what was kept.
    glDepthFunc(GL_ALWAYS);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
  }

  // Draws one frame in a fixed order: targets first, then the decisions on what is kept, the CPU
  // lists, the uploads, the shadow depth, the kept picture, the scene, the filter, the transparent
  // items, the overlay and the window. It may throw while making targets or uploading; Render
  // catches that.
  void Frame(const DrawList& list) {
    stats = {};
    instances.clear();
    ReleaseFreed();
    // A window of no size, as when minimised, still gets targets of 1 by 1, since a framebuffer
    // with empty attachments is incomplete.
    glm::ivec2 want = glm::max(list.viewport, glm::ivec2(1));
    EnsureTargets(want);
    EnsureShadow(std::clamp(list.light.shadowMapSize, 64, 4096));

    std::vector<Run> shadowRuns, stillRuns, opaqueRuns, transparentRuns, pictureRuns;
    std::vector<MergedBatch> mergedBatches, pictureBatches;
    std::vector<uint32_t> casters, stillCasters, opaque, pictured;
    mergedVertices.clear();
    mergedIndices.clear();
    mergedPictureIndices.clear();
    mergedStillShadowIndices.clear();
    mergedMovingShadowIndices.clear();
    // Sorted by shader and texture, so each merged batch is one stretch of this order.
    const std::vector<uint32_t> order = engine::OpaqueOrder(list, true);
    // Which casters stand still decides whether the kept depth serves, and that decides
    // what must be drawn, so it comes first. 0: no caster, 1: moving, 2: still.
    casterKind.assign(order.size(), 0);
    if (list.light.shadows) {
      // The map's size counts along with the matrix, because EnsureShadow has just thrown the kept
      // depth away if the size changed.
      still.Begin(list.seconds, list.light.shadowMatrix, shadowSize);
      for (size_t k = 0; k < order.size(); ++k) {
        const DrawItem& d = list.items[order[k]];
        if (!d.castShadow || !d.mesh || d.mesh->indices.empty()) continue;
        casterKind[k] = still.Add({d.mesh->Id(), d.mesh->Version(), d.model}) ? 2 : 1;
      }
    }
    // Direct draws all casters into the frame's own map, Build fills the kept map first, and Kept
    // uses it as it is.
    const StillCasters::Use use = list.light.shadows ? still.Decide() : StillCasters::Use::Direct;
    // A still caster missing from the kept depth is drawn with the moving ones.
    for (size_t k = 0, stillIndex = 0; k < order.size(); ++k)
      if (casterKind[k] == 2 && !still.InKeptDepth(stillIndex++)) casterKind[k] = 1;
    const bool drawStill = use != StillCasters::Use::Kept;
    // The same for the picture. 0: never kept (not opaque and lit), 1: drawn, 2: kept.
    const glm::mat4 viewProjection = list.projection * list.view;
    const StillCasters::Use pictureUse = DecidePicture(list, order, viewProjection);
    for (size_t k = 0; k < order.size(); ++k) {
      const uint32_t i = order[k];
      const DrawItem& d = list.items[i];
      // A still caster whose depth is already kept goes into no list, which is the saving. When
      // the kept map is being built it goes to the still list, and in direct use it joins the
      // moving ones.
      const bool caster = casterKind[k] != 0 && (drawStill || casterKind[k] == 1);
      const bool keep = casterKind[k] == 2 && use != StillCasters::Use::Direct;
      const bool inPicture = pictureKind[k] == 2;
      // In a kept picture that serves, it is not drawn at all; in one made now, it is drawn into it.
      const bool drawn = !d.shadowOnly && !(inPicture && pictureUse == StillCasters::Use::Kept);
      if (!Merged(d, options.mergedTriangles)) {
        if (caster) (keep ? stillCasters : casters).push_back(i);
        if (drawn) (inPicture ? pictured : opaque).push_back(i);
        continue;
      }
      // Saves transforming the vertices of an item that is already in both the kept picture and
      // the kept depth, or that is neither seen nor casts.
      if (!drawn && !caster) continue;
      // The mesh's own indices count from 0 and are shifted to where its vertices start in the
      // shared list: with 24 vertices before it, index 3 becomes 27. The vertices are added once,
      // even if both the visible and the shadow indices point at them.
      const auto base = uint32_t(mergedVertices.size());
      AppendMerged(mergedVertices, d);
      if (drawn) {
        auto& batches = inPicture ? pictureBatches : mergedBatches;
        auto& indices = inPicture ? mergedPictureIndices : mergedIndices;
        if (batches.empty() || !SameMergedBatch(list.items[batches.back().item], d))
          batches.push_back({i, uint32_t(indices.size()), 0});
        for (uint32_t k2 : d.mesh->indices) indices.push_back(base + k2);
        batches.back().indexCount = uint32_t(indices.size()) - batches.back().firstIndex;
      }
      if (caster) {
        auto& into = keep ? mergedStillShadowIndices : mergedMovingShadowIndices;
        for (uint32_t k2 : d.mesh->indices) into.push_back(base + k2);
      }
    }
    // Every list must go through Runs before the upload below, as each call adds to the same
    // instances.
    shadowRuns = Runs(list, casters);
    stillRuns = Runs(list, stillCasters);
    opaqueRuns = Runs(list, opaque);
    pictureRuns = Runs(list, pictured);
    transparentRuns = Runs(list, engine::TransparentOrder(list));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
    // The kept picture's indices follow the picture's, then the merged casters': the still
    // ones, then the moving.
    for (MergedBatch& b : pictureBatches) b.firstIndex += uint32_t(mergedIndices.size());
    mergedIndices.insert(mergedIndices.end(), mergedPictureIndices.begin(), mergedPictureIndices.end());
    // Taken after the picture's indices are in and before the casters' are: with 1200 indices so
    // far and 150 still ones, the moving casters start at 1350.
    const auto stillFirst = uint32_t(mergedIndices.size());
    const auto stillCount = uint32_t(mergedStillShadowIndices.size());
    const auto movingFirst = stillFirst + stillCount;
    const auto movingCount = uint32_t(mergedMovingShadowIndices.size());
    // Without merged vertices there are no merged indices either, so all counts are 0 and no
    // merged draw reads the buffers.
    if (!mergedVertices.empty()) {
      mergedIndices.insert(mergedIndices.end(), mergedStillShadowIndices.begin(),
                           mergedStillShadowIndices.end());
      mergedIndices.insert(mergedIndices.end(), mergedMovingShadowIndices.begin(),
                           mergedMovingShadowIndices.end());
      glBindVertexArray(mergedVao);
      glBindBuffer(GL_ARRAY_BUFFER, mergedVbo);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mergedVertices.size() * sizeof(MergedVertex)),
                   mergedVertices.data(), GL_STREAM_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mergedIndices.size() * sizeof(uint32_t)),
                   mergedIndices.data(), GL_STREAM_DRAW);
      glBindVertexArray(0);
      SetIdentityInstance();
    }

    // Clears and blits obey the scissor, and a clear of depth also obeys the depth mask, which the
    // previous frame left off for its transparent items. Both have to be reset before the first
    // clear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Meshes wind fronts so that cross(b - a, c - a) points out; in a left-handed world
    // seen through a y-up window that is clockwise on screen.
    glFrontFace(GL_CW);

    // The sun's depth. Both sides cast, so open shapes shadow too; the slope offset keeps
    // lit surfaces clear of their own shadow.
    GLuint sunDepth = shadowTexture;
    if (list.light.shadows) {
      // Only depth matters here. The mask is put back after the pass, as it would also stop the
      // scene's clear and drawing.
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(1.5f, 2.0f);
      glUseProgram(shadow.id);
      glUniformMatrix4fv(shadow.shadowMatrix, 1, GL_FALSE, &list.light.shadowMatrix[0][0]);
      glViewport(0, 0, shadowSize, shadowSize);
      // Only still casters go into the kept map, since later frames start from it and would show a
      // moving caster's old shadow.
      if (use == StillCasters::Use::Build) {
        glBindFramebuffer(GL_FRAMEBUFFER, keptFbo);
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const Run& r : stillRuns) DrawRun(list, r, true);
        DrawMerged(stillFirst, stillCount, true);
      }
      // Decides whether a copy is needed at all. Moving casters are drawn over a copy so the kept
      // map stays as it was. Without any, the two draws further down have nothing to do, whatever
      // framebuffer is bound.
      const bool moving = !shadowRuns.empty() || movingCount > 0;
      if (use == StillCasters::Use::Direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glClear(GL_DEPTH_BUFFER_BIT);
      } else if (moving) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo);
        glBlitFramebuffer(0, 0, shadowSize, shadowSize, 0, 0, shadowSize, shadowSize, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
      } else {
        sunDepth = keptTexture;  // nothing moves: read the kept depth as it is
      }
      for (const Run& r : shadowRuns) DrawRun(list, r, true);
      DrawMerged(movingFirst, movingCount, true);
      glDisable(GL_POLYGON_OFFSET_FILL);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    // Unit 1 holds the chosen map for the rest of the frame. Unit 0 is made active again because
    // the uploads and texture binds that follow rely on it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, sunDepth);
    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Equal depth passes, so surfaces lying exactly on one another show the one drawn later.
    glDepthFunc(GL_LEQUAL);
    // Starts the count afresh, so that triangles of the last frame don't shorten this frame's
    // first part.
    partTriangles = 0;
    ForgetParts();  // what the last frame left
    // Done before the scene is bound, since making and drawing the picture changes the
    // framebuffer. Its items are all lit, so the kept program is used for each of them.
    if (pictureUse == StillCasters::Use::Build) {
      EnsurePicture();
      glBindFramebuffer(GL_FRAMEBUFFER, pictureFbo);
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      DrawMergedBatches(list, pictureBatches, viewProjection, &kept);
      DrawWorldRuns(list, pictureRuns, viewProjection, &kept);
    }
    stats.keptPicture = pictureUse == StillCasters::Use::Kept;

    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Also on the frame that builds the picture: its items were drawn only into the picture and
    // reach the scene through this pass. It must follow the clear and come before the other
    // solids, which are then tested against its depth.
    if (pictureUse != StillCasters::Use::Direct) ShadeKeptPicture(list, viewProjection);
    // The small things stand on the large ground: drawn first, they hide it from the
    // costly lit shading where they cover it.
    DrawMergedBatches(list, mergedBatches, viewProjection);
    DrawWorldRuns(list, opaqueRuns, viewProjection);

    glDisable(GL_CULL_FACE);
    // Transparent items are tested against the solids' depth but leave none of their own, so one
    // does not cut out another behind it.
    glDepthMask(GL_FALSE);
    if (Filtering()) {
      // The filtered solids go where the resolved picture would. Sprites, text and
      // particles bring their own soft edges: they and the interface are drawn over it
      // unfiltered, so letters stay crisp.
      glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
      glDisable(GL_DEPTH_TEST);
      glUseProgram(edge.id);
      glUniform2f(edgeTexel, 1.0f / float(size.x), 1.0f / float(size.y));
      glBindTexture(GL_TEXTURE_2D, sceneTexture);
      glBindVertexArray(emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats.drawCalls;
      // The transparent items are still tested against the world's depth, which the resolve
      // framebuffer shares with the scene.
      glEnable(GL_DEPTH_TEST);
    }
    glEnable(GL_BLEND);
    DrawWorldRuns(list, transparentRuns, viewProjection);

    if (Filtering()) {
      // Drawn into the resolve framebuffer, which is already the finished picture. On the other
      // path the overlay goes into the scene and is resolved along with it.
      DrawOverlay(list);
    } else {
      DrawOverlay(list);
      // Resolve the samples.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
      glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    PresentToWindow();
    haveFrame = true;
    glBindVertexArray(0);
  }

  void DrawWorldRuns(const DrawList& list, const std::vector<Run>& runs, const glm::mat4& viewProjection,
                     const Program* lit = nullptr) {
    int bound = -1, blend = -1;
    // Read from the context because the callers differ: the opaque passes come with culling on,
    // the transparent one with it off.
    bool culling = glIsEnabled(GL_CULL_FACE);
    for (const Run& r : runs) {
      const DrawItem& d = list.items[r.item];
      int shader = std::clamp(int(d.shader), 0, 5);
      if (shader != bound) {
        SetWorldUniforms(lit && shader == 0 ? *lit : world[shader], list, viewProjection);
        bound = shader;
      }
      // Starts at -1, so the first transparent run sets the function whatever an earlier pass
      // left. Colours are taken as already multiplied by their alpha: the source is added in full,
      // and the background is dimmed by the alpha only when the item is not additive.
      if (d.transparent && int(d.additive) != blend) {
        blend = int(d.additive);
        glBlendFunc(GL_ONE, d.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      }
      // A faded solid shows only its near side; flat pieces show from either side.
      if (d.transparent) {
        bool solid = d.shader == WorldShader::Lit || d.shader == WorldShader::Unlit;
        if (solid != culling) {
          culling = solid;
          solid ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        }
      }
      glBindTexture(GL_TEXTURE_2D, Upload(d.texture.get()));
      // Each run counts toward a part as a whole; unlike merged batches it is not divided, so a
      // large one may exceed the limit.
      Counted(size_t(DrawRun(list, r, false)));
    }
  }

  // Draws the batches in the order of the list, without depth, so a later one covers an earlier
  // one. Expects the target framebuffer and a viewport of the scene's size to be set by Frame.
  void DrawOverlay(const DrawList& list) {
    if (list.overlayBatches.empty() || list.overlayIndices.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlay.id);
    glUniform2f(overlay.viewport, float(size.x), float(size.y));
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.overlayVertices.size() * sizeof(engine::OverlayVertex)),
                 list.overlayVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.overlayIndices.size() * sizeof(uint32_t)),
                 list.overlayIndices.data(), GL_STREAM_DRAW);
    int mode = -1;
    for (const auto& b : list.overlayBatches) {
      // A batch that is empty or reaches past the index list is left out: one starting at 10 with
      // 6 indices is skipped if the list has 12.
      if (b.indexCount == 0 || b.firstIndex + b.indexCount > list.overlayIndices.size()) continue;
      if (b.clip) {
        glEnable(GL_SCISSOR_TEST);
        // The rectangle is x, y, width and height in pixels, with y counted from the bottom as
        // glScissor does.
        glm::ivec4 r(glm::floor(b.clipRect.x), glm::floor(b.clipRect.y), glm::ceil(b.clipRect.z),
                     glm::ceil(b.clipRect.w));
        // GL reports an error for a negative width or height and would keep the previous
        // rectangle. Zero instead hides the batch.
        glScissor(r.x, r.y, std::max(r.z, 0), std::max(r.w, 0));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      int m = int(b.shader);
      if (m != mode) {
        glUniform1i(overlay.mode, m);
        mode = m;
      }
      glBindTexture(GL_TEXTURE_2D, Upload(b.texture.get()));
      glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                     (void*)(size_t(b.firstIndex) * sizeof(uint32_t)));
      ++stats.drawCalls;
      stats.triangles += int(b.indexCount / 3);
    }
    // Without this, the blits that resolve and present the picture would be cut to the last
    // batch's rectangle.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
  }

  void PresentToWindow() {
    // Bound before the query, because GL_SAMPLE_BUFFERS describes the framebuffer currently bound
    // for drawing.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    GLint sampleBuffers = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    if (sampleBuffers == 0) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo);
      // Pixel for pixel, without scaling: the picture has the size of the list's viewport.
      glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
      // A multisampled window may not be blitted into: draw the picture instead.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, size.x, size.y);
      glDisable(GL_BLEND);
      glDisable(GL_DEPTH_TEST);
      glUseProgram(copy.id);
      glBindTexture(GL_TEXTURE_2D, resolveTexture);
      glBindVertexArray(emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glEnable(GL_DEPTH_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
};

GlRenderer::GlRenderer() : GlRenderer(Options{}) {}

// Needs a current GL context. An exception from building the programs reaches the caller.
GlRenderer::GlRenderer(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  impl_->Init();
}

// The context must still be current, or the delete calls have nothing to work on.
GlRenderer::~GlRenderer() { impl_->Destroy(); }

// The count in use after the driver's limit; 0 means no multisampling.
int GlRenderer::Samples() const { return impl_->samples; }

// A failed frame is logged and does not stop the game; the returned counts then cover only what
// was drawn before the failure.
engine::DrawStats GlRenderer::Render(const DrawList& list) {
  try {
    impl_->Frame(list);
  } catch (const std::exception& e) {
    engine::Log::Error("drawing failed: {0}", e.what());
  }
  GLenum error = glGetError();
  if (error != GL_NO_ERROR) engine::Log::Error("drawing left GL error 0x{0:x}", unsigned(error));
  return impl_->stats;
}

// Gives the last finished frame as tightly packed RGBA, top row first. Returns false and leaves
// the arguments alone if no frame has been completed. It reads the resolve framebuffer and not the
// window, whose contents may be undefined after a swap.
bool GlRenderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  if (!impl_->haveFrame) return false;
  width = impl_->size.x;
  height = impl_->size.y;
  std::vector<uint8_t> bottomUp(size_t(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  rgba.resize(bottomUp.size());
  size_t row = size_t(width) * 4;
  // GL delivers the bottom row first, so the rows are turned over: of 3 rows, row 0 is taken from
  // row 2.
  for (int y = 0; y < height; ++y)
    std::copy_n(&bottomUp[size_t(height - 1 - y) * row], row, &rgba[size_t(y) * row]);
  return true;
}

}  // namespace platform
