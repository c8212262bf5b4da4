/*
 * Draws a frame of the engine's scene with OpenGL 3.3: sky, sea and solids, then particles and
 * trails, then the interface and the debug overlay. GlRenderer::draw clears the target, confines
 * drawing to the canvas's rectangle and runs drawWorld before drawUi; both use the programs,
 * buffers and textures held in Impl. Solid meshes are uploaded once, while the sea, the dots and
 * the interface quads are uploaded again for each draw. The caller picks the target first with
 * bindWindow or bindOffscreen, and readPixels reads from whichever is bound. The OpenGL context
 * must be current from construction through destruction.
 */
#include "apps/viewer/GlRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stb_image.h>

#include "apps/viewer/Font.hpp"
#include "apps/viewer/Meshes.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/world/Ocean.hpp"

namespace hover::view {
namespace {

const Vec3 kSky{0.55f, 0.76f, 0.93f};
// Must stay of unit length: the shader takes its dot product with unit normals as the brightness.
const Vec3 kSun = glm::normalize(Vec3(0.4f, 0.85f, -0.35f));
// Cells along one side of the sea's grid: 97 x 97 = 9409 vertices and 96 * 96 * 6 = 55296 indices.
// The index buffer built once in Impl and the vertices made in drawOcean must both follow it.
constexpr int kOceanCells = 96;

// Attribute locations follow the order of the lists given to vertexArray. The sea supplies colours
// per vertex; solids have none and get a constant white from drawSolids, so uTint alone colours
// them.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uTint;
out vec3 vNormal;
out vec4 vColour;
out vec3 vWorld;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColour = aColour * uTint;
  gl_Position = uViewProj * w;
})";

// Taking abs() of the sun's angle lights both sides of a face alike, which suits culling being
// off. Brightness runs from 0.35 to 1, for example 0.675 at d = 0.5, and uShade = 0 turns it off.
// Fog grows with the square of distance: halfway to uFogFar a pixel is a quarter sky.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColour;
in vec3 vWorld;
uniform vec3 uSun;
uniform vec3 uLight;
uniform vec3 uEye;
uniform vec3 uSky;
uniform float uFogFar;
uniform float uShade;
out vec4 frag;
void main() {
  vec3 n = normalize(vNormal);
  float d = abs(dot(n, uSun));
  vec3 c = vColour.rgb * mix(1.0, 0.35 + 0.65 * d, uShade) * uLight;
  float f = clamp(length(vWorld - uEye) / uFogFar, 0.0, 1.0);
  frag = vec4(mix(c, uSky, f * f), vColour.a);
})";

// Points shrink with distance: size 0.5 at 600 pixels per unit and w = 10 gives 30 pixels. The
// floor of 0.1 on w avoids dividing by zero or a negative number for points at or behind the eye.
constexpr const char* kPointVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColour;
layout(location = 2) in float aSize;
uniform mat4 uViewProj;
uniform float uPixelsPerUnit;
out vec4 vColour;
void main() {
  gl_Position = uViewProj * vec4(aPos, 1.0);
  gl_PointSize = clamp(aSize * uPixelsPerUnit / max(gl_Position.w, 0.1), 1.0, 64.0);
  vColour = aColour;
})";

// gl_PointCoord has meaning for points alone, so uRound must be 0 when lines are drawn.
constexpr const char* kPointFragment = R"(#version 330 core
in vec4 vColour;
uniform int uRound;
out vec4 frag;
void main() {
  if (uRound == 1 && length(gl_PointCoord - vec2(0.5)) > 0.5) discard;
  frag = vColour;
})";

constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uOrtho;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uOrtho * vec4(aPos, 0.0, 1.0);
})";

// Mode 0 is the plain colour, 1 a picture multiplied by it, 2 text. For text the atlas's red
// channel scales alpha and leaves the colour as it is.
constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColour;
uniform int uMode;
uniform sampler2D uTex;
out vec4 frag;
void main() {
  vec4 c = uColour;
  if (uMode == 1) c *= texture(uTex, vUv);
  if (uMode == 2) c.a *= texture(uTex, vUv).r;
  frag = c;
})";

GLuint compile(GLenum kind, const char* source) {
  const GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    // The log has been copied out by now, so the shader can go before the throw.
    glDeleteShader(s);
    throw std::runtime_error(std::string("a shader does not compile: ") + log);
  }
  return s;
}

GLuint program(const char* vertex, const char* fragment) {
  const GLuint v = compile(GL_VERTEX_SHADER, vertex);
  const GLuint f = compile(GL_FRAGMENT_SHADER, fragment);
  const GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Attached shaders are only marked by this call; they are freed along with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("a shader program does not link");
  return p;
}

// Plain OpenGL names with no ownership: copies share the objects, and Impl's destructor deletes
// them. `ebo` stays 0 without indices, and `count` stays 0 for the dots and quads, whose length
// comes from the data of each draw.
struct Buffer {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei count = 0;
};

// Uploaded as raw bytes, so a change of fields must be matched in the attribute list in Impl's
// constructor. The same holds for PointVertex.
struct OceanVertex {
  Vec3 position, normal;
  Vec4 colour;
};

struct PointVertex {
  Vec3 position;
  Vec4 colour;
  float size;
};

struct Attribute {
  GLint size;          // floats
  std::size_t offset;  // bytes into a vertex
};

// A vertex array over a buffer of its own, both left bound, reading float
// attributes 0, 1, ... of `stride`-byte vertices.
Buffer vertexArray(GLsizei stride, std::initializer_list<Attribute> attributes) {
  Buffer b;
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  GLuint index = 0;
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(index);
    // The pointer records the buffer bound to GL_ARRAY_BUFFER at this moment, which is why the
    // buffer is bound before the loop.
    glVertexAttribPointer(index++, a.size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a.offset));
  }
  return b;
}

}  // namespace

struct GlRenderer::Impl {
  GLuint lit = 0, points = 0, ui = 0;
  // Filled for the cube, sphere and cylinder; drawSolids throws std::out_of_range for a primitive
  // that is not here.
  std::map<Primitive, Buffer> meshes;
  Buffer ocean, dots, quad;
  GLuint fontTexture = 0;
  std::unique_ptr<Font> font;
  // Holds the picture weakly, so the cache does not keep it alive. `texture` is 0 when the picture
  // did not decode.
  struct Picture {
    std::weak_ptr<const Texture> source;
    GLuint texture = 0;
  };
  // Keyed by address, which a later picture may reuse. Entries of gone pictures must therefore be
  // dropped before lookups, as drawUi does, or a new picture could get an old one's texture.
  std::map<const Texture*, Picture> pictures;
  TrailHistory trails;
  // Stay 0 until the first bindOffscreen.
  GLuint fbo = 0, colourRb = 0, depthRb = 0;
  int fboWidth = 0, fboHeight = 0;

  Impl();
  ~Impl();
  // A name the linked program does not use gives -1, and glUniform calls ignore that location.
  GLint at(GLuint p, const char* name) const { return glGetUniformLocation(p, name); }
  void drawWorld(Engine& engine, const Letterbox& box, const Overlay& overlay);
  void drawOcean(const Ocean& ocean, const CameraView& v, float farClip);
  void drawSolids(const std::vector<Solid>& solids, bool translucent, bool wireframe);
  void drawDots(const std::vector<PointVertex>& dots, GLenum mode, const CameraView& v, float pixelsPerUnit);
  void drawUi(Engine& engine, std::optional<Vec2> heldFinger, const Overlay& overlay, Vec2 canvas);
  void uiQuad(const std::array<Vec2, 4>& corners, Vec2 uvMin, Vec2 uvMax, Vec4 colour, int mode, GLuint texture);
  void drawQuads(const std::vector<float>& data, Vec4 colour, int mode, GLuint texture);
  void drawText(const std::string& text, Vec2 min, Vec2 size, Vec4 colour);
  GLuint pictureTexture(const std::shared_ptr<const Texture>& picture);
  // Textures of pictures nobody holds any more go, once a frame.
  void forgetGonePictures();
};

GlRenderer::Impl::Impl() {
  lit = program(kLitVertex, kLitFragment);
  points = program(kPointVertex, kPointFragment);
  ui = program(kUiVertex, kUiFragment);
  for (Primitive p : {Primitive::Cube, Primitive::Sphere, Primitive::Cylinder}) {
    // Plain triangles without indices: `count` is a number of vertices, drawn with glDrawArrays.
    const std::vector<MeshVertex> mesh = primitiveMesh(p);
    Buffer& b = meshes[p];
    b = vertexArray(sizeof(MeshVertex), {{3, 0}, {3, offsetof(MeshVertex, normal)}});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.size() * sizeof(MeshVertex)), mesh.data(),
                 GL_STATIC_DRAW);
    b.count = static_cast<GLsizei>(mesh.size());
  }
  // The sea: a grid whose heights change every frame over fixed triangles.
  ocean = vertexArray(sizeof(OceanVertex),
                      {{3, 0}, {3, offsetof(OceanVertex, normal)}, {4, offsetof(OceanVertex, colour)}});
  glGenBuffers(1, &ocean.ebo);
  std::vector<GLuint> indices;
  // A cell is two triangles over its four corners. For cell (0, 0) with 97 vertices a row the
  // indices are 0, 97, 98 and 0, 98, 1.
  const GLuint row = kOceanCells + 1;
  for (GLuint i = 0; i < kOceanCells; ++i)
    for (GLuint j = 0; j < kOceanCells; ++j)
      for (GLuint k : {i * row + j, (i + 1) * row + j, (i + 1) * row + j + 1, i * row + j, (i + 1) * row + j + 1,
                       i * row + j + 1})
        indices.push_back(k);
  // The element buffer binding is stored in the bound vertex array. The sea's is still bound from
  // vertexArray, so drawOcean later needs to bind just that.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ocean.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
  ocean.count = static_cast<GLsizei>(indices.size());

  dots = vertexArray(sizeof(PointVertex),
                     {{3, 0}, {4, offsetof(PointVertex, colour)}, {1, offsetof(PointVertex, size)}});
  quad = vertexArray(4 * sizeof(float), {{2, 0}, {2, 2 * sizeof(float)}});
  glBindVertexArray(0);

  font = std::make_unique<Font>(HOVER_FONT_FILE);
  glGenTextures(1, &fontTexture);
  glBindTexture(GL_TEXTURE_2D, fontTexture);
  // Atlas rows are one byte a pixel; alignment 1 reads them packed whatever the atlas width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               font->atlas().data());
  // The default minifying filter expects mipmaps, and none are made; without this the texture
  // would be incomplete and the text would not show.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Runs with the context current. Deleting name 0 does nothing, so pictures that did not decode
// need no test.
GlRenderer::Impl::~Impl() {
  for (auto& [p, b] : meshes) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteVertexArrays(1, &b.vao);
  }
  for (Buffer* b : {&ocean, &dots, &quad}) {
    glDeleteBuffers(1, &b->vbo);
    if (b->ebo) glDeleteBuffers(1, &b->ebo);
    glDeleteVertexArrays(1, &b->vao);
  }
  for (auto& [k, p] : pictures) glDeleteTextures(1, &p.texture);
  glDeleteTextures(1, &fontTexture);
  if (fbo) {
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &colourRb);
    glDeleteRenderbuffers(1, &depthRb);
  }
  for (GLuint p : {lit, points, ui}) glDeleteProgram(p);
}

// Computes heights on the CPU and uploads the whole grid. Spacing grows with the eye's height: at
// 50 units it is 50 * 0.1 + 1.5 = 6.5, making the grid 624 units wide. Relies on drawWorld having
// made the lit program current and set its camera and light uniforms.
void GlRenderer::Impl::drawOcean(const Ocean& oceanComponent, const CameraView& v, float farClip) {
  // A grid around the point below the eye, reaching ahead of it; its steps
  // snap to the grid spacing so the mesh does not swim as the camera moves.
  const float spacing = std::clamp(std::abs(v.eye.y) * 0.1f + 1.5f, 1.5f, 12.0f);
  // Looking straight down leaves no horizontal direction to normalise, so the grid stays centred
  // below the eye. Otherwise it shifts by 0.3 of its width; looking along an axis, about 0.8 of it
  // lies ahead and 0.2 behind.
  const Vec2 ahead = glm::length(Vec2(v.forward.x, v.forward.z)) > 1e-3f
                         ? glm::normalize(Vec2(v.forward.x, v.forward.z)) * (spacing * kOceanCells * 0.3f)
                         : Vec2(0);
  const Vec2 centre = glm::floor((Vec2(v.eye.x, v.eye.z) + ahead) / spacing) * spacing;
  const Vec2 origin = centre - Vec2(spacing * kOceanCells * 0.5f);
  const int row = kOceanCells + 1;
  const Ocean::Surface surface = oceanComponent.surface();
  std::vector<float> heights(static_cast<std::size_t>(row * row));
  for (int i = 0; i < row; ++i)
    for (int j = 0; j < row; ++j)
      heights[static_cast<std::size_t>(i * row + j)] =
          surface.heightAt(origin.x + static_cast<float>(j) * spacing, origin.y + static_cast<float>(i) * spacing);
  // Indices past the rim are clamped to it, so the normals below need no special case for border
  // vertices; they come out somewhat flatter there.
  auto h = [&](int i, int j) {
    return heights[static_cast<std::size_t>(std::clamp(i, 0, row - 1) * row + std::clamp(j, 0, row - 1))];
  };
  std::vector<OceanVertex> verts(heights.size());
  const Vec3 deep{0.04f, 0.22f, 0.42f}, shallow{0.12f, 0.45f, 0.62f}, foam{0.85f, 0.91f, 0.95f};
  for (int i = 0; i < row; ++i)
    for (int j = 0; j < row; ++j) {
      // Central differences: the two neighbours on each axis are 2 * spacing apart. With spacing 2
      // and water rising by 1 from left to right, the vector is (-1, 4, 0) before normalising,
      // leaning back from the rise.
      const Vec3 n = glm::normalize(Vec3(h(i, j - 1) - h(i, j + 1), 2 * spacing, h(i - 1, j) - h(i + 1, j)));
      // 0 on flat water. The colour reaches `shallow` at a slope of 1/12, about 0.083; foam starts
      // at 0.08 and is full near 0.247.
      const float slope = 1 - n.y;
      Vec3 c = glm::mix(deep, shallow, std::clamp(slope * 12, 0.0f, 1.0f));
      c = glm::mix(c, foam, std::clamp((slope - 0.08f) * 6, 0.0f, 1.0f));
      verts[static_cast<std::size_t>(i * row + j)] = {
          Vec3(origin.x + static_cast<float>(j) * spacing, h(i, j), origin.y + static_cast<float>(i) * spacing), n,
          Vec4(c, 1)};
    }
  glBindVertexArray(ocean.vao);
  glBindBuffer(GL_ARRAY_BUFFER, ocean.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(OceanVertex)), verts.data(),
               GL_STREAM_DRAW);
  // The vertices are already in world coordinates and carry their colours, so the model is the
  // identity and the tint white.
  glUniformMatrix4fv(at(lit, "uModel"), 1, GL_FALSE, glm::value_ptr(Mat4(1)));
  glUniformMatrix3fv(at(lit, "uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
  glUniform4f(at(lit, "uTint"), 1, 1, 1, 1);
  // Full fog comes no farther out than half the grid's width, so the far edge of the sea fades
  // into the sky. drawWorld sets the value again for the solids.
  glUniform1f(at(lit, "uFogFar"), std::min(farClip, spacing * kOceanCells * 0.5f));
  glDrawElements(GL_TRIANGLES, ocean.count, GL_UNSIGNED_INT, nullptr);
}

// Draws one of the two groups, opaque or translucent; drawWorld calls it once for each, with
// blending and depth writes set to suit. Expects the lit program to be current.
void GlRenderer::Impl::drawSolids(const std::vector<Solid>& solids, bool translucent, bool wireframe) {
  for (const Solid& s : solids) {
    if (s.translucent != translucent) continue;
    const glm::mat3 linear(s.model);
    // This must come before glm::inverse below, which has no answer for a matrix of determinant
    // zero.
    if (std::abs(glm::determinant(linear)) < 1e-12f) continue;  // flat: nothing to see
    const Buffer& b = meshes.at(s.primitive);
    glBindVertexArray(b.vao);
    // The meshes have no colour array. With the array off, the attribute reads the constant white
    // set on the next line.
    glDisableVertexAttribArray(2);
    glVertexAttrib4f(2, 1, 1, 1, 1);
    Vec4 colour = colourOf(s.look);
    // A fixed alpha keeps the lines of even a nearly clear solid visible.
    if (wireframe && translucent) colour.w = 0.6f;
    glUniformMatrix4fv(at(lit, "uModel"), 1, GL_FALSE, glm::value_ptr(s.model));
    // The inverse transpose keeps normals perpendicular under uneven scaling: a model scaled by 2
    // along x halves the normal's x. The shader normalises the result.
    glUniformMatrix3fv(at(lit, "uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(glm::transpose(glm::inverse(linear))));
    glUniform4fv(at(lit, "uTint"), 1, glm::value_ptr(colour));
    glDrawArrays(GL_TRIANGLES, 0, b.count);
  }
}

// Serves particles as GL_POINTS and trails as GL_LINE_STRIP from one shared buffer. It leaves the
// points program current, so anything drawn with the lit program has to come earlier or select it
// again.
void GlRenderer::Impl::drawDots(const std::vector<PointVertex>& list, GLenum mode, const CameraView& v,
                                float pixelsPerUnit) {
  if (list.empty()) return;
  glUseProgram(points);
  const Mat4 viewProj = v.projection * v.view;
  glUniformMatrix4fv(at(points, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1f(at(points, "uPixelsPerUnit"), pixelsPerUnit);
  glUniform1i(at(points, "uRound"), mode == GL_POINTS ? 1 : 0);
  glBindVertexArray(dots.vao);
  glBindBuffer(GL_ARRAY_BUFFER, dots.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(PointVertex)), list.data(),
               GL_STREAM_DRAW);
  glDrawArrays(mode, 0, static_cast<GLsizei>(list.size()));
}

void GlRenderer::Impl::drawWorld(Engine& engine, const Letterbox& box, const Overlay& overlay) {
  World& world = engine.world();
  Camera* camera = viewCamera(engine);
  const Vec3 light = lightColour(world);
  // The sky dims with the light, but light above 1 does not push it past its own colour.
  const Vec3 sky = kSky * glm::min(light, Vec3(1));
  glClearColor(sky.x, sky.y, sky.z, 1);
  // Clears obey the scissor rectangle set in GlRenderer::draw, so the sky does not spill onto the
  // bars.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // With no camera the frame is plain sky, and drawUi still runs over it.
  if (!camera) return;
  const CameraView v = cameraView(*camera, box.canvas.x / box.canvas.y);
  const Mat4 viewProj = v.projection * v.view;

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(lit);
  glUniformMatrix4fv(at(lit, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(at(lit, "uSun"), 1, glm::value_ptr(kSun));
  glUniform3fv(at(lit, "uLight"), 1, glm::value_ptr(light));
  glUniform3fv(at(lit, "uEye"), 1, glm::value_ptr(v.eye));
  glUniform3fv(at(lit, "uSky"), 1, glm::value_ptr(sky));
  glUniform1f(at(lit, "uShade"), 1);
  if (const Ref<Ocean> ocean = world.findObjectOfType<Ocean>(); ocean && ocean->enabled())
    drawOcean(*ocean, v, camera->farClip);

  // Replaces the shorter distance drawOcean may have left. The floor of 1 keeps the shader from
  // dividing by zero.
  glUniform1f(at(lit, "uFogFar"), std::max(camera->farClip, 1.0f));
  const std::vector<Solid> all = solids(world);
  // Set after the sea is drawn, so the sea stays filled in the wireframe view. Shading is switched
  // off for the lines as well.
  if (overlay.wireframe) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glUniform1f(at(lit, "uShade"), overlay.wireframe ? 0.0f : 1.0f);
  drawSolids(all, false, overlay.wireframe);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent solids, particles and trails are still hidden by opaque things in front of them,
  // but do not hide one another through the depth buffer.
  glDepthMask(GL_FALSE);
  drawSolids(all, true, overlay.wireframe);
  // The mode would otherwise carry over to the interface's quads and draw them as outlines.
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

  // Pixels covered by one unit at distance 1: a canvas 720 pixels high with a 90 degree field of
  // view gives 720 / (2 * tan 45°) = 360. The clamp keeps the tangent away from zero and from its
  // blow-up at 180 degrees.
  const float pixelsPerUnit =
      box.canvas.y * box.scale / (2 * std::tan(glm::radians(std::clamp(camera->fieldOfView, 0.01f, 179.0f)) / 2));
  std::vector<PointVertex> sparks;
  for (const Point& p : particlePoints(world, engine.time().time())) sparks.push_back({p.position, p.colour, p.size});
  // Without this OpenGL ignores the gl_PointSize written by the shader.
  glEnable(GL_PROGRAM_POINT_SIZE);
  drawDots(sparks, GL_POINTS, v, pixelsPerUnit);
  trails.sample(world, engine.time().time());
  // Each ribbon is a draw of its own; in a single strip the end of one would be joined to the
  // start of the next.
  for (const auto& [key, ribbon] : trails.ribbons()) {
    std::vector<PointVertex> line;
    for (const Vec3& p : ribbon) line.push_back({p, Vec4(1, 1, 1, 0.7f), 1});
    drawDots(line, GL_LINE_STRIP, v, pixelsPerUnit);
  }
  // Needs to be back on before the next frame, because clearing the depth buffer obeys this mask
  // too.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

namespace {
// Corners bottom-left, top-left, top-right, bottom-right, as two triangles of
// position and texture coordinates.
void appendQuad(std::vector<float>& out, const std::array<Vec2, 4>& c, Vec2 uvMin, Vec2 uvMax) {
  // Adds 6 vertices of 4 floats, 24 in all. The bottom corners take uvMax.y because pictures are
  // uploaded top row first, which puts v = 0 at the top.
  out.insert(out.end(), {c[0].x, c[0].y, uvMin.x, uvMax.y, c[1].x, c[1].y, uvMin.x, uvMin.y,
                         c[2].x, c[2].y, uvMax.x, uvMin.y, c[0].x, c[0].y, uvMin.x, uvMax.y,
                         c[2].x, c[2].y, uvMax.x, uvMin.y, c[3].x, c[3].y, uvMax.x, uvMax.y});
}
}  // namespace

// Expects the ui program and the quad vertex array to be bound, as drawUi leaves them. Four floats
// make a vertex, so one quad's 24 floats draw 6. Texture 0 keeps the earlier binding, which mode 0
// does not sample.
void GlRenderer::Impl::drawQuads(const std::vector<float>& data, Vec4 colour, int mode, GLuint texture) {
  if (data.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, quad.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
  glUniform4fv(at(ui, "uColour"), 1, glm::value_ptr(colour));
  glUniform1i(at(ui, "uMode"), mode);
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data.size() / 4));
}

void GlRenderer::Impl::uiQuad(const std::array<Vec2, 4>& c, Vec2 uvMin, Vec2 uvMax, Vec4 colour, int mode,
                              GLuint texture) {
  std::vector<float> data;
  appendQuad(data, c, uvMin, uvMax);
  drawQuads(data, colour, mode, texture);
}

void GlRenderer::Impl::drawText(const std::string& text, Vec2 min, Vec2 size, Vec4 colour) {
  // A text's glyphs go in one draw: drawing each alone costs the software
  // renderer more than their pixels.
  std::vector<float> data;
  // Passing the v values swapped cancels the flip in appendQuad, so g.min is paired with g.uvMin
  // and g.max with g.uvMax.
  for (const GlyphQuad& g : font->layout(text, min, size)) {
    // Atlas rows run downward: the glyph's top is its smaller v.
    appendQuad(data, {g.min, Vec2(g.min.x, g.max.y), g.max, Vec2(g.max.x, g.min.y)}, Vec2(g.uvMin.x, g.uvMax.y),
               Vec2(g.uvMax.x, g.uvMin.y));
  }
  drawQuads(data, colour, 2, fontTexture);
}

void GlRenderer::Impl::forgetGonePictures() {
  std::erase_if(pictures, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    glDeleteTextures(1, &entry.second.texture);
    return true;
  });
}

// Decodes and uploads a picture on first use and answers from the cache afterwards. Returns 0 when
// it does not decode; drawUi then fills the widget with its plain colour.
GLuint GlRenderer::Impl::pictureTexture(const std::shared_ptr<const Texture>& picture) {
  if (auto it = pictures.find(picture.get()); it != pictures.end()) return it->second.texture;
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels makes the pixels match the RGBA upload below, whatever the file holds.
  unsigned char* pixels = stbi_load_from_memory(picture->bytes.data(), static_cast<int>(picture->bytes.size()), &w,
                                                &h, &channels, 4);
  GLuint texture = 0;
  if (pixels) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    stbi_image_free(pixels);
  }
  // A picture that does not decode is remembered as none, so it is tried once.
  pictures[picture.get()] = {picture, texture};
  return texture;
}

// With the depth test off, later widgets cover earlier ones, so the order widgets() returns is the
// stacking order. The overlay comes last, above them.
void GlRenderer::Impl::drawUi(Engine& engine, std::optional<Vec2> heldFinger, const Overlay& overlay, Vec2 canvas) {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(ui);
  // Maps canvas units straight to the viewport, with the origin at the bottom left and y upwards.
  const Mat4 ortho = glm::ortho(0.0f, canvas.x, 0.0f, canvas.y);
  glUniformMatrix4fv(at(ui, "uOrtho"), 1, GL_FALSE, glm::value_ptr(ortho));
  glUniform1i(at(ui, "uTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(quad.vao);
  forgetGonePictures();
  for (const Widget& w : widgets(engine, heldFinger)) {
    if (w.colour.w <= 0) continue;
    if (w.kind == Widget::Kind::Text) {
      // The text's rectangle is taken from two opposite corners, bottom left and top right, so it
      // is laid out upright.
      drawText(w.text, w.corners[0], w.corners[2] - w.corners[0], w.colour);
      continue;
    }
    if (w.fill <= 0) continue;
    // Filled from the left: the right edge moves in.
    std::array<Vec2, 4> c = w.corners;
    // A widget spanning x 100 to 300 with fill 0.25 ends at 150. The texture coordinates stop at
    // 0.25 too, so a picture is cut off rather than squeezed.
    c[2] = glm::mix(c[1], c[2], w.fill);
    c[3] = glm::mix(c[0], c[3], w.fill);
    const GLuint texture = w.picture ? pictureTexture(w.picture) : 0;
    uiQuad(c, Vec2(0), Vec2(w.fill, 1), w.colour, texture ? 1 : 0, texture);
  }
  if (!overlay.lines.empty()) {
    const float lineHeight = 20;
    // 20 units a line plus a margin of 5 above and below: 15 lines make a panel 310 units high.
    const float height = lineHeight * static_cast<float>(overlay.lines.size()) + 10;
    uiQuad({Vec2(0, canvas.y - height), Vec2(0, canvas.y), Vec2(760, canvas.y), Vec2(760, canvas.y - height)},
           Vec2(0), Vec2(1), Vec4(0, 0, 0, 0.6f), 0, 0);
    for (std::size_t i = 0; i < overlay.lines.size(); ++i) {
      // This is the line's lower edge, used as the rectangle's minimum y; the text extends
      // lineHeight up from it.
      const float top = canvas.y - 5 - lineHeight * static_cast<float>(i + 1);
      const std::string& line = overlay.lines[i];
      // layout() centres text, so a rectangle as wide as the line itself makes it start at the
      // left margin. Lines over 750 units are shrunk to fit the panel.
      const float width = std::min(font->lineWidth(line, lineHeight * 0.8f), 750.0f);
      drawText(line, Vec2(5, top), Vec2(width, lineHeight), Vec4(1, 1, 0.8f, 1));
    }
  }
  glDisable(GL_BLEND);
}

GlRenderer::GlRenderer() {
  // Checked before Impl compiles its version 330 shaders. The version is read from the current
  // context, so one must exist by now.
  if (epoxy_gl_version() < 33) throw std::runtime_error("the window needs OpenGL 3.3");
  impl_ = std::make_unique<Impl>();
}

// Defined here, where Impl is complete, because destroying the unique_ptr needs the full type.
GlRenderer::~GlRenderer() = default;

void GlRenderer::draw(Engine& engine, const Letterbox& box, std::optional<Vec2> heldFinger, const Overlay& overlay) {
  const auto px = [](float v) { return static_cast<GLint>(std::lround(v)); };
  glViewport(0, 0, px(box.window.x), px(box.window.y));
  // The scissor test would limit the black clear to the old canvas rectangle and leave earlier
  // pixels on the bars.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Everything is drawn inside the canvas's rectangle; the bars stay black.
  const GLint x = px(box.offset.x), y = px(box.offset.y);
  const GLsizei w = px(box.canvas.x * box.scale), h = px(box.canvas.y * box.scale);
  glViewport(x, y, w, h);
  // The viewport alone does not confine clears or wide points, so the scissor covers the same
  // rectangle.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  impl_->drawWorld(engine, box, overlay);
  impl_->drawUi(engine, heldFinger, overlay, box.canvas);
  glDisable(GL_SCISSOR_TEST);
}

// Reads the framebuffer bound at the time, so it belongs after bindOffscreen and draw, with the
// same size.
std::vector<std::uint8_t> GlRenderer::readPixels(int width, int height) const {
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL counts rows from the bottom; pictures from the top.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // Swaps rows from both ends towards the middle: with 5 rows, 0 with 4 and 1 with 3, while row 2
  // stays in place.
  for (int r = 0; r < height / 2; ++r)
    std::swap_ranges(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * stride),
                     rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r + 1) * stride),
                     rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - r) * stride));
  return rows;
}

// Repeated captures of one size reuse the buffers; another size gives the same names new storage.
// The size is recorded after the completeness check, so one that failed is set up again on the
// next call.
void GlRenderer::bindOffscreen(int width, int height) {
  Impl& m = *impl_;
  if (!m.fbo || m.fboWidth != width || m.fboHeight != height) {
    if (!m.fbo) {
      glGenFramebuffers(1, &m.fbo);
      glGenRenderbuffers(1, &m.colourRb);
      glGenRenderbuffers(1, &m.depthRb);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, m.colourRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m.depthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.colourRb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m.depthRb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw std::runtime_error("cannot make an offscreen framebuffer");
    m.fboWidth = width;
    m.fboHeight = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
}

// Framebuffer 0 is the window's own.
void GlRenderer::bindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace hover::view
