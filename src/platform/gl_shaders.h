#pragma once
// The renderer's GLSL ES 3.00 programs. World programs share one vertex stage; each is
// compiled with a define naming the shader (LIT, UNLIT, SPRITE, PARTICLE, RADIAL, SDF).
// LIT with KEPT draws the kept picture of what stands still: its light without the sun's
// shadow, in two parts, for the kept picture's program to shade each frame.
// Colours: vertex colours and tints are straight alpha, textures premultiplied, and every
// transparent program writes premultiplied colour.

namespace platform::shaders {

inline constexpr const char* kVersion = "#version 300 es\nprecision highp float;\n";

// Per vertex: position, normal, colour, uv. Per instance: the model matrix's columns,
// tint, params and the second colour.
inline constexpr const char* kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iTint;
layout(location = 9) in vec4 iParams;
layout(location = 10) in vec4 iColor2;

uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;

out vec4 vColor;
out vec2 vUv;
out vec3 vNormal;
out vec3 vShadow;
out vec4 vParams;
out vec4 vColor2;

void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Dividing by the squared axis scales undoes a non-uniform scale on the normal.
  mat3 m = mat3(model);
  vec3 s2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-8));
  vNormal = m * (aNormal / s2);
  vColor = aColor * iTint;
#ifdef SPRITE
  vUv = mix(iParams.xy, iParams.zw, aUv);
#else
  vUv = aUv;
#endif
  vParams = iParams;
  vColor2 = iColor2;
#ifdef LIT
  // Looking the shadow up a little off the surface keeps lit faces free of acne.
  vec3 n = normalize(vNormal);
  vShadow = (uShadowMatrix * vec4(world.xyz + n * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
  gl_Position = uViewProjection * world;
}
)";

// The sun's shadow at a point of its map, for the fragment programs that are given it.
// Four taps of the hardware's 2x2 comparison, a texel off each way: a soft edge about two
// texels wide. The software rasteriser runs both sides of every branch, so each further
// tap would cost on every lit pixel, however rarely it mattered.
inline constexpr const char* kSunlit = R"(
precision highp sampler2DShadow;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowsOn;
uniform vec2 uShadowTexel;
float Sunlit(vec3 p) {
  if (uShadowsOn < 0.5 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  vec2 t = uShadowTexel;
  return 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-t.x, -t.y), p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(t.x, -t.y), p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(-t.x, t.y), p.z)) +
                 texture(uShadowMap, vec3(p.xy + vec2(t.x, t.y), p.z)));
}
)";

// Given kSunlit.
inline constexpr const char* kWorldFragment = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vNormal;
in vec3 vShadow;
in vec4 vParams;
in vec4 vColor2;

uniform sampler2D uTexture;
uniform vec3 uLightDirection;  // towards the ground
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uViewDirection;
uniform float uShadowStrength;

#ifdef KEPT
// The light without the sun, the sun unshadowed, and in the two alphas the normal.
layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 fragSun;
#else
out vec4 fragColor;
#endif

#ifdef LIT
// The light on a face turned n: from the sky and the ground with the rim, and the sun's
// share before its shadow.
void Light(vec3 n, out vec3 around, out float sun) {
  float facing = dot(n, -uLightDirection);
  // Half-Lambert: the turned-away side keeps its form instead of going flat.
  sun = facing * 0.5 + 0.5;
  sun *= sun;
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  // A faint cool rim separates shapes from the grass behind them.
  float away = 1.0 - clamp(dot(n, -uViewDirection), 0.0, 1.0);
  float rim = away * away * away * 0.12;  // pow is far dearer in software
  around = ambient + uSkyAmbient * rim;
}
#endif

#ifdef KEPT
// Octahedral: the normal folded onto the square around y, in 0..1.
vec2 Fold(vec3 n) {
  n /= abs(n.x) + abs(n.y) + abs(n.z);
  vec2 e = n.xz;
  if (n.y < 0.0) e = (1.0 - abs(e.yx)) * vec2(e.x >= 0.0 ? 1.0 : -1.0, e.y >= 0.0 ? 1.0 : -1.0);
  return e * 0.5 + 0.5;
}
#endif

void main() {
#ifdef LIT
  vec3 n = normalize(vNormal);
  vec3 around;
  float sun;
  Light(n, around, sun);
#ifdef KEPT
  vec2 folded = Fold(n);
  fragColor = vec4(vColor.rgb * around, folded.x);
  fragSun = vec4(vColor.rgb * uSunColor * sun, folded.y);
#else
  vec3 light = around + uSunColor * sun * mix(1.0 - uShadowStrength, 1.0, Sunlit(vShadow));
  // Premultiplied, so a tint with alpha fades the mesh in the transparent pass.
  fragColor = vec4(vColor.rgb * light * vColor.a, vColor.a);
#endif
#elif defined(UNLIT)
  vec4 t = texture(uTexture, vUv);
  fragColor = t * vec4(vColor.rgb * vColor.a, vColor.a);
#elif defined(SPRITE) || defined(PARTICLE)
  vec4 t = texture(uTexture, vUv);
  fragColor = t * vec4(vColor.rgb * vColor.a, vColor.a);
#elif defined(RADIAL)
  // p: the quad from -1 to 1, y up (uv runs from the top).
  vec2 p = vec2(vUv.x * 2.0 - 1.0, 1.0 - vUv.y * 2.0);
  float r = length(p);
  float px = max(fwidth(r), 1e-4);
  float soft = vParams.z > 0.0 ? vParams.z : px;
  float ring = smoothstep(vParams.y - soft, vParams.y + soft, r) * (1.0 - smoothstep(1.0 - 2.0 * soft, 1.0, r));
  // Clockwise from 12 o'clock, as a fraction of a turn.
  float turn = atan(p.x, p.y) / 6.2831853;
  if (turn < 0.0) turn += 1.0;
  float edge = px / max(r, 1e-3) / 6.2831853;
  float filled = vParams.x >= 1.0 ? 1.0 : vParams.x <= 0.0 ? 0.0 : clamp((vParams.x - turn) / edge * 0.5 + 0.5, 0.0, 1.0);
  vec4 c = mix(vColor2, vColor, filled);
  fragColor = vec4(c.rgb * c.a, c.a) * ring;
#elif defined(SDF)
  float d = texture(uTexture, vUv).r;
  float soft = vParams.x > 0.0 ? vParams.x : max(fwidth(d) * 0.75, 1e-4);
  float outline = vParams.y;
  float alpha = smoothstep(0.5 - outline - soft, 0.5 - outline + soft, d);
  float inner = outline > 0.0 ? smoothstep(0.5 - soft, 0.5 + soft, d) : 1.0;
  vec4 c = mix(vColor2, vColor, inner);
  fragColor = vec4(c.rgb * c.a, c.a) * alpha;
#endif
}
)";

inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uShadowMatrix;
void main() {
  gl_Position = uShadowMatrix * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kShadowFragment = R"(
void main() {}
)";

// The interface, in pixels from the bottom left. uMode: 0 colour x texture, 1 glyph
// coverage, 2 distance field.
inline constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
  vec4 c = vColor;  // premultiplied already, as the overlay's vertices are
  if (uMode == 0) {
    fragColor = texture(uTexture, vUv) * c;
  } else if (uMode == 1) {
    fragColor = c * texture(uTexture, vUv).r;
  } else {
    float d = texture(uTexture, vUv).r;
    float soft = max(fwidth(d) * 0.75, 1e-4);
    fragColor = c * smoothstep(0.5 - soft, 0.5 + soft, d);
  }
}
)";

// Copies the finished picture to the window when a plain blit is not allowed.
inline constexpr const char* kCopyVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

// Shades the kept picture of what stands still: each pixel's light with this frame's shadow
// of the sun, looked up where the pixel's depth puts it, as the lit program would have.
// Where nothing still was drawn it leaves the picture as it is. Uses the copy's vertex stage.
// Given kSunlit.
inline constexpr const char* kKeptFragment = R"(
uniform sampler2D uTexture;   // the light without the sun, the normal's x in alpha
uniform sampler2D uSun;       // the unshadowed sun, the normal's y in alpha
uniform highp sampler2D uDepth;
uniform mat4 uInverseViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
uniform float uShadowStrength;
uniform vec2 uViewport;
out vec4 fragColor;

vec3 Unfold(vec2 f) {
  f = f * 2.0 - 1.0;
  vec3 n = vec3(f.x, 1.0 - abs(f.x) - abs(f.y), f.y);
  float t = max(-n.y, 0.0);
  n.x += n.x >= 0.0 ? -t : t;
  n.z += n.z >= 0.0 ? -t : t;
  return normalize(n);
}

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  float depth = texelFetch(uDepth, at, 0).r;
  if (depth >= 1.0) discard;
  vec4 light = texelFetch(uTexture, at, 0);
  vec4 sun = texelFetch(uSun, at, 0);
  vec4 world = uInverseViewProjection * vec4(gl_FragCoord.xy / uViewport * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
  vec3 n = Unfold(vec2(light.a, sun.a));
  vec3 p = (uShadowMatrix * vec4(world.xyz / world.w + n * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
  fragColor = vec4(light.rgb + sun.rgb * mix(1.0 - uShadowStrength, 1.0, Sunlit(p)), 1.0);
  gl_FragDepth = depth;
}
)";

// Smooths the world's stepped edges once it is drawn, for far less than multisampling
// costs in software: where brightness jumps, the colour is averaged along the edge, whose
// direction comes from the four diagonal neighbours. Flat stretches are left as they are.
// Uses the copy's vertex stage; uTexel is one pixel in uv units.
inline constexpr const char* kEdgeFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  // Whole pixels are fetched, not filtered: cheaper in software.
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uTexture, 0) - 1;
  vec4 centre = texelFetch(uTexture, at, 0);
  float m = Luma(centre.rgb);
  float nw = Luma(texelFetch(uTexture, clamp(at + ivec2(-1, 1), ivec2(0), last), 0).rgb);
  float ne = Luma(texelFetch(uTexture, clamp(at + ivec2(1, 1), ivec2(0), last), 0).rgb);
  float sw = Luma(texelFetch(uTexture, clamp(at + ivec2(-1, -1), ivec2(0), last), 0).rgb);
  float se = Luma(texelFetch(uTexture, clamp(at + ivec2(1, -1), ivec2(0), last), 0).rgb);
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  if (hi - lo < max(0.04, hi * 0.12)) {
    fragColor = centre;
    return;
  }
  // Along the edge (v runs up the picture), stretched so its shorter side is one pixel.
  vec2 dir = vec2(-((nw + ne) - (sw + se)), -((nw + sw) - (ne + se)));
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 near = 0.5 * (texture(uTexture, vUv - dir / 6.0).rgb + texture(uTexture, vUv + dir / 6.0).rgb);
  vec3 wide = 0.5 * near + 0.25 * (texture(uTexture, vUv - dir * 0.5).rgb + texture(uTexture, vUv + dir * 0.5).rgb);
  // A wide reach that crosses into another shape comes back out of range: keep the near one.
  float w = Luma(wide);
  fragColor = vec4(w < lo || w > hi ? near : wide, centre.a);
}
)";

}  // namespace platform::shaders
