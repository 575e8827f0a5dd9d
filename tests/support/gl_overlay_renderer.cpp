/*
 * Draws a draw list's overlay into a hidden window with SDL and OpenGL ES, so that a test can read
 * the picture back or save it. Create builds the context, the shader program, the buffers and a
 * white texture. Render refills the buffers with the frame's geometry and draws it batch by batch,
 * uploading textures as the batches need them; reading and saving then take what the last Render
 * left in the framebuffer. The GL calls go to whichever context is current, and Create leaves its
 * own one current.
 */
#include "support/gl_overlay_renderer.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <map>

namespace testsupport {

namespace {

// Positions come in pixels from the bottom left corner. Dividing by the screen size and stretching
// gives clip space: on a 1080 wide screen x = 270 becomes 0.25 * 2 - 1 = -0.5.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colour: texture x colour, both premultiplied. Glyph: coverage x colour.
const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
uniform int uGlyph;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
  vec4 t = texture(uTex, vUv);
  outColor = uGlyph == 1 ? vColor * t.r : vColor * t;
}
)";

GLuint Compile(GLenum kind, const char* src) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  return s;
}

}  // namespace

struct GlOverlayRenderer::State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  int width = 0, height = 0;
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0, white = 0;
  GLint screenLoc = -1, glyphLoc = -1;
  struct Uploaded {
    GLuint name = 0;
    uint32_t version = 0;
  };
  std::map<uint64_t, Uploaded> textures;

  // Uploads only when the id is new or the version differs from the one last sent. A changed
  // texture keeps its GL name but has its whole image specified again, so its size may change too.
  // Null gives the white pixel, which leaves the vertex colour as it is under either shader kind.
  GLuint TextureFor(const engine::Texture* t) {
    if (!t) return white;
    Uploaded& u = textures[t->Id()];
    if (u.name && u.version == t->Version()) return u.name;
    if (!u.name) glGenTextures(1, &u.name);
    glBindTexture(GL_TEXTURE_2D, u.name);
    // Rows are tightly packed. With GL's default alignment of 4, a 5 pixel wide R8 row would be
    // taken as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool r8 = t->format == engine::TextureFormat::R8;
    // Rows from the top go in first, so v = 0 is the top row.
    glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, t->width, t->height, 0, r8 ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, t->pixels.data());
    GLint filter = t->linearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    u.version = t->Version();
    return u.name;
  }
};

std::unique_ptr<GlOverlayRenderer> GlOverlayRenderer::Create(int width, int height, std::string& error) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL applies these attributes to windows and contexts made afterwards, so they must come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  std::unique_ptr<GlOverlayRenderer> r(new GlOverlayRenderer());
  r->s_ = std::make_unique<State>();
  State& s = *r->s_;
  s.width = width;
  s.height = height;
  s.window = SDL_CreateWindow("ui", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!s.window || !(s.context = SDL_GL_CreateContext(s.window))) {
    error = SDL_GetError();
    return nullptr;
  }
  s.program = glCreateProgram();
  glAttachShader(s.program, Compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(s.program, Compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(s.program);
  GLint linked = 0;
  glGetProgramiv(s.program, GL_LINK_STATUS, &linked);
  if (!linked) {
    error = "overlay shader did not link";
    return nullptr;
  }
  s.screenLoc = glGetUniformLocation(s.program, "uScreen");
  s.glyphLoc = glGetUniformLocation(s.program, "uGlyph");
  glGenVertexArrays(1, &s.vao);
  glGenBuffers(1, &s.vbo);
  glGenBuffers(1, &s.ibo);
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
  using V = engine::OverlayVertex;
  // Each pointer call ties its attribute to the vertex buffer bound at that moment, so the binding
  // above must come first. The vertex array keeps the layout for Render.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), (void*)offsetof(V, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), (void*)offsetof(V, uv));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), (void*)offsetof(V, color));
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &s.white);
  glBindTexture(GL_TEXTURE_2D, s.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // GL's default minifying filter expects mipmaps; with it this one-level texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return r;
}

GlOverlayRenderer::~GlOverlayRenderer() {
  if (!s_) return;
  SDL_GL_MakeCurrent(s_->window, nullptr);
  SDL_GL_DeleteContext(s_->context);
  // The window stays: destroying the last GL window unloads the GL driver, and a leak
  // checker then cannot name the driver's own leftovers at exit.
  SDL_HideWindow(s_->window);
}

engine::DrawStats GlOverlayRenderer::Render(const engine::DrawList& list) {
  State& s = *s_;
  engine::DrawStats stats;
  glViewport(0, 0, s.width, s.height);
  // The previous frame's last batch may have left its clip on, and glClear obeys the scissor.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  // Colours are already multiplied by their alpha: half-opaque white arrives as 0.5 in all four
  // channels and is added to half of what lies beneath.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(s.program);
  glUniform2f(s.screenLoc, float(s.width), float(s.height));
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.overlayVertices.size() * sizeof(engine::OverlayVertex)),
               list.overlayVertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.overlayIndices.size() * sizeof(uint32_t)),
               list.overlayIndices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const engine::OverlayBatch& b : list.overlayBatches) {
    glBindTexture(GL_TEXTURE_2D, s.TextureFor(b.texture.get()));
    glUniform1i(s.glyphLoc, b.shader == engine::OverlayShader::Color ? 0 : 1);
    if (b.clip) {
      glEnable(GL_SCISSOR_TEST);
      // The clip is x, y, width, height in pixels, with the same bottom left origin as the
      // vertices.
      glScissor(GLint(b.clipRect.x), GLint(b.clipRect.y), GLsizei(b.clipRect.z), GLsizei(b.clipRect.w));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // The last argument is a byte offset into the index buffer: firstIndex 6 with 4-byte indices
    // starts at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                   (void*)(uintptr_t(b.firstIndex) * 4));
    ++stats.drawCalls;
    stats.triangles += int(b.indexCount / 3);
  }
  // No buffer swap follows, so the finished picture stays in the back buffer for ReadPixels.
  glFinish();
  return stats;
}

bool GlOverlayRenderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  State& s = *s_;
  width = s.width;
  height = s.height;
  // GL hands back the bottom row first, so the rows are copied in reverse: at height 4, output row
  // 0 comes from row 3.
  std::vector<uint8_t> up(size_t(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  rgba.resize(up.size());
  size_t row = size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(&up[size_t(height - 1 - y) * row], row, &rgba[size_t(y) * row]);
  return true;
}

bool GlOverlayRenderer::SavePng(const std::string& path) {
  int w, h;
  std::vector<uint8_t> rgba;
  ReadPixels(w, h, rgba);
  // The surface borrows the vector's memory, so the pixels must outlive it. ABGR8888 names a
  // packed 32-bit value, which a little-endian machine stores as the bytes R, G, B, A.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace testsupport
