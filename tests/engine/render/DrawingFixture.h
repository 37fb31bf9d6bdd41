#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Color.h"
#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "engine/render/Image.h"

namespace rendertest {

inline std::filesystem::path DrawingContent() {
  return std::filesystem::path(KESTRA_FIXTURES_DIR) / "render" / "content";
}

// The drawing fixture's content loaded, a world with its scene loader; the scene is built by the test
// once its backend is set.
struct DrawingScene {
  DrawingScene() : loader(database) {
    EXPECT_TRUE(database.Load(DrawingContent())) << database.Errors().Text();
    world.SetSceneLoader(&loader);
  }
  ~DrawingScene() { world.Shutdown(); }

  engine::ContentDatabase database;
  engine::ContentSceneLoader loader;
  engine::World world;
};

inline engine::Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

inline bool Near(engine::Color a, engine::Color b, float tolerance = 4.0f / 255.0f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline std::string Describe(engine::Color c) {
  auto byte = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 255.0f))); };
  return "(" + byte(c.r) + ", " + byte(c.g) + ", " + byte(c.b) + ", " + byte(c.a) + ")";
}

// What the fixture scene shows at 320x240 (100 pixels per unit, the world origin at (160, 120)),
// in pixels from the bottom left.
struct ExpectedPixel {
  const char* what;
  int x;
  int y;
  unsigned rgb;
};
inline constexpr ExpectedPixel kDrawingPixels[] = {
    {"the main camera's clear colour", 10, 230, 0x203040},
    {"the red panel alone (layer Ground, order 5)", 60, 160, 0xC03030},
    {"green over red: layer Units is above layer Ground whatever the order", 100, 160, 0x30A050},
    {"blue over green: order 2 above order -3 on one layer", 140, 160, 0x3060C0},
    {"the blue panel alone", 180, 160, 0x3060C0},
    {"the inset camera (depth 1, top-right viewport) over the main camera", 288, 216, 0x3060C0},
    {"the ground sprite, pivot at its bottom edge", 10, 10, 0x4E7A3A},
    {"the button's face", 195, 65, 0xE8A33C},
    {"the button's bottom band", 195, 34, 0xA8641C},
};

// How many pixels of a box are near a colour: text is checked by its ink, not by exact glyph pixels.
inline int CountNear(const engine::Image& image, int x0, int y0, int x1, int y1, engine::Color color,
                     float tolerance = 24.0f / 255.0f) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += Near(image.PixelAt(x, y), color, tolerance) ? 1 : 0;
  }
  return count;
}

inline void ExpectDrawingPixels(const engine::Image& image) {
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 240);
  for (const ExpectedPixel& p : kDrawingPixels) {
    EXPECT_TRUE(Near(image.PixelAt(p.x, p.y), Hex(p.rgb)))
        << p.what << " at (" << p.x << ", " << p.y << "): " << Describe(image.PixelAt(p.x, p.y));
  }
  // The title "Kestra" (40 px, centred at (80, 70)) leaves its ink in its box and not beyond.
  EXPECT_GT(CountNear(image, 15, 50, 145, 92, Hex(0xF2E6C8)), 300);
  EXPECT_EQ(CountNear(image, 150, 50, 185, 92, Hex(0xF2E6C8)), 0);
  // The button's white label "Play" (20 px, centred at (250, 54)).
  EXPECT_GT(CountNear(image, 225, 44, 275, 66, Hex(0xFFFFFF)), 60);
}

}  // namespace rendertest
