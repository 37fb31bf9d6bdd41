#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/Image.h"

namespace engine {

// DrawContext over an SDL_Renderer: the window's and the software surface's. Sprites are quads of
// SDL_RenderGeometry (rotated, tinted), or plain copies when upright; text is rendered by SDL2_ttf
// once per string, font, size and style and kept as a texture. Textures are loaded when first drawn
// and kept per file. Opaque pictures drawn opaque are copied without blending, and upright fills are
// rectangle fills: on the software renderer blending and triangle filling are most of a frame's cost.
// Target coordinates are pixels from the bottom left; SDL's from the top left.
class SdlDrawContext final : public DrawContext {
 public:
  explicit SdlDrawContext(SDL_Renderer* renderer);  // does not own the renderer
  ~SdlDrawContext() override;
  SdlDrawContext(const SdlDrawContext&) = delete;
  SdlDrawContext& operator=(const SdlDrawContext&) = delete;

  // Before each frame: takes the target's size, drops clips left over and starts the counts.
  void BeginFrame();
  // Draw calls made since BeginFrame, and how many of them drew another texture than the one before.
  int DrawCalls() const { return _drawCalls; }
  int TextureSwitches() const { return _textureSwitches; }
  // The target's pixels as drawn so far.
  Image Capture() const;
  // A surface of the sprite's picture (its own rectangle), for cursors; the caller frees it.
  static SDL_Surface* SpriteSurface(const Sprite& sprite, std::string& error);

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, Rect uv) override;
  void FillQuad(const Quad& quad, Color color) override;
  void DrawSpriteAdded(const Sprite& sprite, const Quad& quad, Color tint, Rect uv) override;
  Vector2 MeasureText(const std::string& utf8, const Font& font, int pixelSize, bool bold) override;
  void DrawText(const std::string& utf8, const Font& font, int pixelSize, bool bold, Vector2 topLeft,
                Color color) override;
  void PushClip(Rect rect) override;
  void PopClip() override;
  // A camera's drawing is noted down; the leading part of it that came the same in the last three
  // frames is kept as a picture of the target's size and copied, the rest drawn as it came.
  void BeginLayer(int id) override;
  void LayerBreak() override;
  void EndLayer() override;

 private:
  struct Layer {
    int id = 0;
    DrawRecording previous;  // the frame before's drawing
    size_t sameBefore = 0;   // leading calls the same in the frame before and the one before it
    size_t kept = 0;         // leading calls of `previous` the picture holds; 0 when it holds none
    SDL_Texture* picture = nullptr;
    int width = 0;
    int height = 0;
    SDL_Rect area{};  // the part of the target the picture is copied into
    long long lastFrame = 0;
  };
  Layer& LayerOf(int id);
  // Draws the first `calls` calls of the recording into the layer's picture.
  bool KeepLayer(Layer& layer, size_t calls, const SDL_Rect& area);
  void DropLayers(bool all);
  SDL_Rect ClipArea(const Rect& r) const;
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully opaque
  };
  void CountDraw(SDL_Texture* texture);
  void UseBlend(SDL_Texture* texture, bool opaque, Uint8 alpha);
  void DrawSpriteAs(const Sprite& sprite, const Quad& quad, Color tint, Rect uv, bool added);
  const Texture* TextureOf(const Sprite& sprite);
  SDL_Surface* SurfaceOf(const Sprite& sprite, std::string& error);
  TTF_Font* FontOf(const Font& font, int pixelSize, bool bold);
  const Texture* TextOf(const std::string& utf8, const Font& font, int pixelSize, bool bold);
  bool DrawUpright(const Texture& texture, const Quad& quad, Rect source, Color tint);
  // A copy of the source rectangle of `texture` already scaled (and mirrored) to the size drawn,
  // made once the same picture has been drawn at that size in two frames running; none before, or
  // for small pictures, or past the budget.
  SDL_Texture* ScaledCopy(const Texture& texture, const SDL_Rect& from, int width, int height, SDL_RendererFlip flip);
  // A picture of one colour without alpha, of that size, kept as the scaled copies are.
  SDL_Texture* SolidCopy(SDL_Color color, int width, int height);
  void DropScaledCopies(bool all);
  void DrawQuad(SDL_Texture* texture, const Quad& quad, const float (*uv)[2], Color color);
  void ApplyClip();
  void ReportOnce(const std::string& key, const std::string& message);

  SdlLibraries _libraries;
  SDL_Renderer* _renderer;
  int _width = 0;
  int _height = 0;
  std::unordered_map<std::string, Texture> _textures;
  std::unordered_map<std::string, TTF_Font*> _fonts;
  std::unordered_map<std::string, Texture> _texts;
  // Scaling a picture as it is drawn costs the software renderer a stretch into a new buffer and a
  // blend for every draw; a picture drawn at the same size frame after frame is kept scaled.
  struct ScaledKey {
    SDL_Texture* texture;
    int x, y, w, h;  // the source rectangle
    int width, height;  // the size drawn
    int flip;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const;
  };
  struct ScaledEntry {
    SDL_Texture* copy = nullptr;
    long long lastFrame = -1;
    int framesRunning = 0;  // frames in a row the picture was drawn at this size
  };
  std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> _scaled;
  long long _scaledPixels = 0;
  bool _targetTextures = false;  // the renderer can draw into textures
  long long _frame = 0;
  std::vector<Rect> _clips;
  // The lookup keys of fonts and texts are written into these, kept from call to call, so that
  // drawing a text already drawn allocates nothing.
  std::string _fontKey;
  std::string _textKey;
  std::unordered_set<std::string> _reported;
  int _drawCalls = 0;
  int _textureSwitches = 0;
  SDL_Texture* _lastTexture = nullptr;
  bool _adding = false;  // the sprite being drawn is added, not blended
  std::vector<Layer> _layers;
  DrawRecording _recording;
  bool _recordingLayer = false;
  int _layerId = 0;
};

}  // namespace engine
