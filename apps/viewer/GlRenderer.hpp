#pragma once
// Draws a frame of the world with OpenGL 3.3 core: the sea, the solids, the
// particles and trails through the view camera, then every canvas over it,
// letterboxed into the window. The only code that includes OpenGL; it needs a
// current context when made and when drawing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/viewer/SceneView.hpp"

namespace hover::view {

struct Overlay {
  bool wireframe = false;           // solids and volumes as outlines
  std::vector<std::string> lines;   // text shown over the top left of the canvas
};

class GlRenderer {
 public:
  // Throws std::runtime_error when the context lacks OpenGL 3.3 or a shader fails.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws into the bound framebuffer, `box.window` pixels large.
  void draw(Engine& engine, const Letterbox& box, std::optional<Vec2> heldFinger, const Overlay& overlay);
  // The bound framebuffer's pixels, RGBA, rows from the top.
  std::vector<std::uint8_t> readPixels(int width, int height) const;

  // A framebuffer of its own (for screenshots of a size the window may not
  // have): bind it, draw, read, then bind the window's again.
  void bindOffscreen(int width, int height);
  void bindWindow();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hover::view
