/*
 * Draws sprites, fills and text through an SDL_Renderer, keeping textures, fonts, rendered
 * strings, scaled copies and layer pictures between frames. BeginFrame comes first in a frame: it
 * reads the target's size, which flips y from bottom-up to SDL's top-down, and moves on the frame
 * counter by which copies and layers age. A sprite goes from its cached texture to a plain copy
 * when upright, or else to two triangles. Between BeginLayer and EndLayer the draw and clip calls
 * are recorded; EndLayer then replays them through the same methods, copying a kept picture in
 * place of the leading calls that stayed the same.
 */
#include "engine/backend/sdl/SdlDrawContext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
// Rendered strings kept at most; past it the cache starts again (a frame redraws what it needs).
constexpr size_t kMaxTexts = 4096;
// Scaled copies: only of pictures drawn at least this many pixels large, at most this many pixels
// in all (64 MB), and dropped when not drawn for this many frames.
constexpr long long kScaledMinimumPixels = 96 * 96;
// Eight copies of 1920 by 1080 (2,073,600 pixels each) fit into these 16,777,216 pixels; a ninth
// does not.
constexpr long long kScaledBudgetPixels = 16LL * 1024 * 1024;
// Tested at every 60th frame, so a copy lives a little longer: last drawn in frame 100, it
// survives the test at 180 and goes at 240.
constexpr long long kScaledUnusedFrames = 120;
// A kept layer holds at least the camera's clear and one more call: a clear alone is no cheaper copied.
constexpr size_t kLayerMinimumCalls = 2;

SDL_Color ToSdl(Color c) {
  // Clamped first, so that values outside 0 to 1 cannot wrap around in a Uint8; 0.5 becomes 127.5
  // and rounds to 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Whether every pixel of a picture is fully opaque: such pictures drawn opaque need no blending.
bool SdlDrawContextIsOpaque(SDL_Surface* surface) {
  // No surface counts as not opaque; a surface without an alpha channel is opaque without looking
  // at its pixels.
  if (!surface || !surface->format || surface->format->Amask == 0) return surface != nullptr;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  // The loop reads pixels as Uint32, so other sizes are reported as not opaque, which costs a
  // blend but draws the same.
  bool opaque = surface->format->BytesPerPixel == 4;
  const Uint32 mask = surface->format->Amask;
  for (int y = 0; opaque && y < surface->h; ++y) {
    // Rows are found by the pitch, in bytes, which may be larger than the width times four.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & mask) != mask) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

// A font's key (its file, size and weight), and a text's (the same and the text), written into a
// string kept by the caller.
void SdlDrawContextWriteKey(std::string& key, const Font& font, int pixelSize, bool bold, const std::string* utf8) {
  key.clear();
  key.append(font.File().native());
  key.push_back('\n');
  char number[16];
  const int length = std::snprintf(number, sizeof number, "%d", pixelSize);
  key.append(number, static_cast<size_t>(std::max(0, length)));
  if (bold) key.push_back('b');
  if (utf8) {
    // The line break keeps size and text apart: without it size 1 with "2x" and size 12 with "x"
    // would share a key. Bold size 12 with "hi" ends in "12b", a line break and "hi".
    key.push_back('\n');
    key.append(*utf8);
  }
}

// Rectangles that do not meet give size 0, not a negative one: 0 to 10 and 20 to 30 give x0 = 20
// and a width of max(0, 10 - 20) = 0. ApplyClip turns that into a clip that lets nothing through.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // When this is false, ScaledCopy and BeginLayer do nothing and pictures are drawn directly.
  _targetTextures = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  BeginFrame();
}

// Must run while the renderer still exists, since the textures belong to it. The fonts are closed
// here in the body, before the member _libraries is destroyed. Null entries are remembered
// failures and are skipped.
SdlDrawContext::~SdlDrawContext() {
  for (auto& [key, entry] : _textures) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  for (auto& [key, entry] : _texts) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  for (auto& [key, font] : _fonts) {
    if (font) TTF_CloseFont(font);
  }
  DropScaledCopies(true);
  DropLayers(true);
}

size_t SdlDrawContext::ScaledKeyHash::operator()(const ScaledKey& k) const {
  size_t h = std::hash<const void*>()(k.texture);
  // The fields compared by equality all go into the hash; two keys with the same hash are still
  // told apart by operator==.
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.flip}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

void SdlDrawContext::DropScaledCopies(bool all) {
  for (auto it = _scaled.begin(); it != _scaled.end();) {
    if (all || _frame - it->second.lastFrame > kScaledUnusedFrames) {
      if (it->second.copy) {
        SDL_DestroyTexture(it->second.copy);
        // Gives back exactly what ScaledCopy or SolidCopy added, as the key holds the copy's size.
        // Entries without a copy never counted towards the budget.
        _scaledPixels -= static_cast<long long>(it->first.width) * it->first.height;
      }
      it = _scaled.erase(it);
    } else {
      ++it;
    }
  }
}

// Counts the frames in a row in which this picture was asked for at this size, and makes the copy
// in the second one. A null result tells DrawUpright to scale the original itself. The copy
// belongs to _scaled and is not the caller's to destroy.
SDL_Texture* SdlDrawContext::ScaledCopy(const Texture& texture, const SDL_Rect& from, int width, int height,
                                        SDL_RendererFlip flip) {
  const long long pixels = static_cast<long long>(width) * height;
  // 128 by 72 is 9216 pixels and just large enough; 100 by 92 is 9200 and is not.
  if (pixels < kScaledMinimumPixels || !_targetTextures) return nullptr;
  const ScaledKey key{texture.texture, from.x, from.y, from.w, from.h, width, height, static_cast<int>(flip)};
  ScaledEntry& entry = _scaled[key];
  // Counted once a frame, however often the picture is drawn in it.
  if (entry.lastFrame != _frame) {
    // Drawn in frames 7 and 8, the count goes 1, 2 and the copy is made in frame 8. Skipped in 9
    // and drawn in 10, it starts at 1 again, but a copy already made is still returned.
    entry.framesRunning = entry.lastFrame == _frame - 1 ? entry.framesRunning + 1 : 1;
    entry.lastFrame = _frame;
  }
  if (entry.copy || entry.framesRunning < 2) return entry.copy;
  // The entry stays without a copy, so a later draw tries again once DropScaledCopies has freed
  // room.
  if (_scaledPixels + pixels > kScaledBudgetPixels) return nullptr;
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  // The copy takes the picture's own format; ARGB8888 stands if the query fails.
  SDL_QueryTexture(texture.texture, &format, nullptr, nullptr, nullptr);
  SDL_Texture* copy = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  // Not always the window: while KeepLayer replays, the target is the layer's picture, and drawing
  // must go on there afterwards.
  SDL_Texture* target = SDL_GetRenderTarget(_renderer);
  if (SDL_SetRenderTarget(_renderer, copy) != 0) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  // The picture's own pixels, alpha and all: no blending, no tint.
  SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
  // The tint of an earlier draw is still set on the texture. It must not be baked in, because
  // DrawUpright tints the copy at each draw.
  SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.texture, 255);
  const SDL_Rect whole{0, 0, width, height};
  SDL_RenderCopyEx(_renderer, texture.texture, &from, &whole, 0.0, nullptr, flip);
  SDL_SetRenderTarget(_renderer, target);
  // The clip goes with the render target in SDL, so the one on the stack is set again after the
  // switch.
  ApplyClip();
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  // The copy is drawn at its own size, one pixel to one, and needs no smoothing.
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
  entry.copy = copy;
  _scaledPixels += pixels;
  return copy;
}

void SdlDrawContext::BeginFrame() {
  // Read anew each frame, as the output may have been resized; every flip of y depends on _height.
  SDL_GetRendererOutputSize(_renderer, &_width, &_height);
  _clips.clear();
  SDL_RenderSetClipRect(_renderer, nullptr);
  _drawCalls = 0;
  _textureSwitches = 0;
  _lastTexture = nullptr;
  ++_frame;
  if (_frame % 60 == 0) {
    DropScaledCopies(false);
    DropLayers(false);
  }
  // A layer begun but not ended is given up and its calls are not played; otherwise this frame's
  // draws would go on into the old recording.
  _recordingLayer = false;
}

// Null stands for drawing without a texture, so two fills in a row are no switch. The pointer is
// compared and not followed. Calls replayed into a layer's picture count too.
void SdlDrawContext::CountDraw(SDL_Texture* texture) {
  ++_drawCalls;
  if (texture != _lastTexture) ++_textureSwitches;
  _lastTexture = texture;
}

// SDL keeps the blend mode on the texture, which several sprites may share, so it is set before
// each copy. An opaque picture at alpha 255 skips blending; at 254 it must blend. _adding comes
// from DrawSpriteAs.
void SdlDrawContext::UseBlend(SDL_Texture* texture, bool opaque, Uint8 alpha) {
  if (_adding) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    return;
  }
  SDL_SetTextureBlendMode(texture, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Reads the current target into tightly packed rows of four bytes a pixel; a failed read gives an
// empty Image. Calls of a layer still being recorded are not in it until EndLayer plays them.
Image SdlDrawContext::Capture() const {
  Image image;
  image.width = _width;
  image.height = _height;
  image.rgba.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), _width * 4) != 0) {
    Log::Error(std::string("cannot read the picture back: ") + SDL_GetError());
    return {};
  }
  return image;
}

void SdlDrawContext::ReportOnce(const std::string& key, const std::string& message) {
  // insert reports true for a new key alone, so a failure met in every frame is logged once in the
  // object's life.
  if (_reported.insert(key).second) Log::Error(message);
}

// Loads on first use and returns null when there is nothing to draw. A failure is stored as an
// entry without a texture, so it is not tried again in each frame. The pointer stays good while
// the map grows, because unordered_map does not move its elements and nothing is erased before the
// destructor.
const SdlDrawContext::Texture* SdlDrawContext::TextureOf(const Sprite& sprite) {
  // Looked up by the sprite's own key string: drawing a known picture makes no new string.
  const std::string& key = sprite.PictureKey();
  auto it = _textures.find(key);
  if (it == _textures.end()) {
    Texture entry;
    std::string error;
    if (SDL_Surface* surface = SurfaceOf(sprite, error)) {
      entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      // Found out now, while the pixels are still in memory; UseBlend relies on it later.
      entry.opaque = SdlDrawContextIsOpaque(surface);
      SDL_FreeSurface(surface);
      if (!entry.texture) error = SDL_GetError();
    }
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    } else {
      ReportOnce("image:" + key, "cannot draw the image " + (sprite.Pixels() ? key : sprite.File().generic_string()) + ": " + error);
    }
    it = _textures.emplace(key, entry).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

// Takes the pixels the sprite carries, or loads its file when it has none. The caller frees the
// surface; null comes with a reason in error.
SDL_Surface* SdlDrawContext::SurfaceOf(const Sprite& sprite, std::string& error) {
  const Image* pixels = sprite.Pixels();
  if (!pixels) return SdlImages::Load(sprite.File(), error);
  // A 10 by 10 picture needs 400 bytes; with fewer, the row copies below would read past the end.
  if (pixels->Empty() || pixels->rgba.size() < static_cast<size_t>(pixels->width) * static_cast<size_t>(pixels->height) * 4) {
    error = "the picture has no pixels";
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels->width, pixels->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  for (int y = 0; y < pixels->height; ++y) {
    // Row by row, since SDL may pad the surface's rows while the source has none.
    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                pixels->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(pixels->width) * 4,
                static_cast<size_t>(pixels->width) * 4);
  }
  return surface;
}

// Corners run bottom left, bottom right, top right, top left, in the order of the texture
// coordinates. The tint goes into the vertices, as SDL_RenderGeometry ignores the texture's own
// colour and alpha. Without a texture the renderer's draw blend mode applies, which the other
// methods therefore leave at blend.
void SdlDrawContext::DrawQuad(SDL_Texture* texture, const Quad& quad, const float (*uv)[2], Color color) {
  const SDL_Color tint = ToSdl(color);
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    // On a target 600 high, y = 100 from the bottom becomes 500 from the top.
    vertices[i].position = {quad[static_cast<size_t>(i)].x, static_cast<float>(_height) - quad[static_cast<size_t>(i)].y};
    vertices[i].color = tint;
    vertices[i].tex_coord = uv ? SDL_FPoint{uv[i][0], uv[i][1]} : SDL_FPoint{0, 0};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  if (texture) SDL_SetTextureBlendMode(texture, _adding ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  CountDraw(texture);
  SDL_RenderGeometry(_renderer, texture, vertices, 4, kIndices, 6);
}

void SdlDrawContext::DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, Rect uv) {
  // EndLayer clears the flag before it replays, so the replayed call falls through to the drawing
  // below.
  if (_recordingLayer) return _recording.Sprite(sprite, quad, tint, uv, false);
  DrawSpriteAs(sprite, quad, tint, uv, false);
}

void SdlDrawContext::DrawSpriteAdded(const Sprite& sprite, const Quad& quad, Color tint, Rect uv) {
  if (_recordingLayer) return _recording.Sprite(sprite, quad, tint, uv, true);
  DrawSpriteAs(sprite, quad, tint, uv, true);
}

void SdlDrawContext::DrawSpriteAs(const Sprite& sprite, const Quad& quad, Color tint, Rect uv, bool added) {
  // Set for every sprite, because UseBlend and DrawQuad read it and the last sprite's value would
  // otherwise stay.
  _adding = added;
  const Texture* texture = TextureOf(sprite);
  if (!texture) return;
  const Rect rect = sprite.PixelRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  // The sprite's rectangle counts from the image's bottom; texture coordinates from its top.
  const float w = static_cast<float>(texture->width);
  const float h = static_cast<float>(texture->height);
  const float u0 = (rect.x + uv.x * rect.width) / w;
  const float u1 = (rect.x + (uv.x + uv.width) * rect.width) / w;
  // In an image 100 high, a rectangle at y = 20 and 30 high with the full uv gives vBottom = 80 /
  // 100 = 0.8 and vTop = 50 / 100 = 0.5. DrawUpright then gets a source starting at row 50, 30
  // rows high.
  const float vBottom = (h - (rect.y + uv.y * rect.height)) / h;
  const float vTop = (h - (rect.y + (uv.y + uv.height) * rect.height)) / h;
  if (DrawUpright(*texture, quad, {u0 * w, vTop * h, (u1 - u0) * w, (vBottom - vTop) * h}, tint)) return;
  const float coords[4][2] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  DrawQuad(texture->texture, quad, coords, tint);
}

bool SdlDrawContext::DrawUpright(const Texture& texture, const Quad& quad, Rect source, Color tint) {
  // Unrotated quads (mirrored or not) are a plain copy, which renderers do much faster than geometry.
  const bool upright = quad[0].y == quad[1].y && quad[2].y == quad[3].y && quad[0].x == quad[3].x &&
                       quad[1].x == quad[2].x && quad[0].x != quad[1].x && quad[0].y != quad[3].y;
  // The edges are compared exactly, so a slight turn goes to geometry, as does a quad of no width
  // or height.
  if (!upright) return false;
  // Corner 1 is the right one and corner 3 the upper one; when they lie on the other side of
  // corner 0, the quad is mirrored.
  const bool flipX = quad[1].x < quad[0].x;
  const bool flipY = quad[3].y < quad[0].y;
  const float left = std::min(quad[0].x, quad[1].x);
  const float top = static_cast<float>(_height) - std::max(quad[0].y, quad[3].y);
  const SDL_FRect to{left, top, std::fabs(quad[1].x - quad[0].x), std::fabs(quad[3].y - quad[0].y)};
  const SDL_Rect from{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                      static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
  const SDL_Color c = ToSdl(tint);
  const auto flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
  // Whole pixels, as the software renderer places a copy.
  const SDL_Rect at{static_cast<int>(to.x), static_cast<int>(to.y), std::max(static_cast<int>(to.w), 1),
                    std::max(static_cast<int>(to.h), 1)};
  // The drawn size is cut to whole pixels: 64.9 wide from a source of 64 counts as unscaled.
  if (_adding || (at.w == from.w && at.h == from.h && flip == SDL_FLIP_NONE)) {
    // Nothing to scale or mirror (or an added picture, rare): drawn as it is.
  } else if (SDL_Texture* scaled = ScaledCopy(texture, from, at.w, at.h, flip)) {
    // The tint is set on the copy at each draw, so one copy serves all colours and alphas.
    SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(scaled, c.a);
    UseBlend(scaled, texture.opaque, c.a);
    CountDraw(scaled);
    SDL_RenderCopy(_renderer, scaled, nullptr, &at);
    return true;
  }
  // Reached for unscaled or added pictures and while there is no scaled copy; here the target
  // keeps its fractions.
  SDL_SetTextureColorMod(texture.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture.texture, c.a);
  UseBlend(texture.texture, texture.opaque, c.a);
  CountDraw(texture.texture);
  SDL_RenderCopyExF(_renderer, texture.texture, &from, &to, 0.0, nullptr, flip);
  return true;
}

void SdlDrawContext::FillQuad(const Quad& quad, Color color) {
  if (_recordingLayer) return _recording.Fill(quad, color);
  // Unlike in DrawUpright, empty quads pass this test; they are dropped further down.
  const bool upright = quad[0].y == quad[1].y && quad[2].y == quad[3].y && quad[0].x == quad[3].x &&
                       quad[1].x == quad[2].x;
  if (!upright) {
    DrawQuad(nullptr, quad, nullptr, color);
    return;
  }
  // An upright fill is a rectangle fill, and an opaque one needs no blending: a plain memory fill.
  const float left = std::min(quad[0].x, quad[1].x);
  const float right = std::max(quad[0].x, quad[1].x);
  const float bottom = std::min(quad[0].y, quad[3].y);
  const float top = std::max(quad[0].y, quad[3].y);
  if (right <= left || top <= bottom) return;
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  // Pixel edges as geometry would cover them: a pixel is filled when its centre is inside.
  const int x0 = static_cast<int>(std::lround(left));
  const int x1 = static_cast<int>(std::lround(right));
  const int y0 = static_cast<int>(std::lround(static_cast<float>(_height) - top));
  const int y1 = static_cast<int>(std::lround(static_cast<float>(_height) - bottom));
  if (x1 > x0 && y1 > y0) {
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    // A see-through fill (a dimmed screen) blends every pixel one by one; a picture of that colour
    // without an alpha channel, drawn at a constant alpha, blends many times faster.
    if (SDL_Texture* solid = c.a < 255 ? SolidCopy(c, rect.w, rect.h) : nullptr) {
      // The alpha is applied here and is not part of the copy's key, so a fade that changes it in
      // each frame keeps using the same copy.
      SDL_SetTextureAlphaMod(solid, c.a);
      CountDraw(solid);
      SDL_RenderCopy(_renderer, solid, nullptr, &rect);
    } else {
      CountDraw(nullptr);
      SDL_RenderFillRect(_renderer, &rect);
    }
  }
  // Put back for DrawQuad without a texture, which blends by the renderer's mode.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Follows the same count of two frames, the same minimum and the same budget as ScaledCopy. It
// fills the texture from memory, so it works without target textures.
SDL_Texture* SdlDrawContext::SolidCopy(SDL_Color color, int width, int height) {
  const long long pixels = static_cast<long long>(width) * height;
  if (pixels < kScaledMinimumPixels) return nullptr;
  // Kept with the scaled copies, under a key no picture has.
  const ScaledKey key{nullptr, color.r, color.g, color.b, 0, width, height, -1};
  ScaledEntry& entry = _scaled[key];
  if (entry.lastFrame != _frame) {
    entry.framesRunning = entry.lastFrame == _frame - 1 ? entry.framesRunning + 1 : 1;
    entry.lastFrame = _frame;
  }
  if (entry.copy || entry.framesRunning < 2) return entry.copy;
  if (_scaledPixels + pixels > kScaledBudgetPixels) return nullptr;
  SDL_Texture* solid = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!solid) return nullptr;
  // Red 255, green 128, blue 0 gives 0x00FF8000; the top byte is unused in this format.
  const Uint32 value = (static_cast<Uint32>(color.r) << 16) | (static_cast<Uint32>(color.g) << 8) | color.b;
  // Holds the whole picture, not one row.
  std::vector<Uint32> row(static_cast<size_t>(width) * static_cast<size_t>(height), value);
  SDL_UpdateTexture(solid, nullptr, row.data(), width * 4);
  SDL_SetTextureBlendMode(solid, SDL_BLENDMODE_BLEND);
  entry.copy = solid;
  _scaledPixels += pixels;
  return solid;
}

// Returns a font owned by _fonts, which the caller must not close, or null. Size and boldness are
// part of the key, so each combination is opened separately.
TTF_Font* SdlDrawContext::FontOf(const Font& font, int pixelSize, bool bold) {
  if (!_libraries.TextReady()) {
    ReportOnce("ttf", std::string("text cannot be drawn: ") + TTF_GetError());
    return nullptr;
  }
  if (font.File().empty()) {
    ReportOnce("font:", "no font to draw text with (the default font DejaVu Sans is not installed: fonts-dejavu-core)");
    return nullptr;
  }
  SdlDrawContextWriteKey(_fontKey, font, pixelSize, bold, nullptr);
  auto it = _fonts.find(_fontKey);
  if (it == _fonts.end()) {
    // Bold text uses the font's own bold face when it ships one; only without it is the regular
    // face emboldened.
    const std::filesystem::path boldFace = bold ? Font::BoldFaceOf(font.File()) : std::filesystem::path();
    const std::filesystem::path& file = boldFace.empty() ? font.File() : boldFace;
    TTF_Font* opened = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (opened) {
      if (bold && boldFace.empty()) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    } else {
      ReportOnce("font:" + font.File().string(),
                 "cannot open the font " + font.File().generic_string() + ": " + TTF_GetError());
    }
    // A font that failed to open is stored as null, so the file is not tried again for each text.
    it = _fonts.emplace(_fontKey, opened).first;
  }
  return it->second;
}

// Draws nothing, so it answers at once even while a layer is recorded. Empty text has width 0 but
// the font's full height; without a usable font or size the result is a default Vector2.
Vector2 SdlDrawContext::MeasureText(const std::string& utf8, const Font& font, int pixelSize, bool bold) {
  TTF_Font* ttf = pixelSize > 0 ? FontOf(font, pixelSize, bold) : nullptr;
  if (!ttf) return {};
  int w = 0;
  int h = 0;
  if (!utf8.empty()) TTF_SizeUTF8(ttf, utf8.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(ttf))};
}

const SdlDrawContext::Texture* SdlDrawContext::TextOf(const std::string& utf8, const Font& font, int pixelSize,
                                                      bool bold) {
  // Kept apart from _fontKey because FontOf below writes that one, while this key is still needed
  // to store the new entry.
  SdlDrawContextWriteKey(_textKey, font, pixelSize, bold, &utf8);
  auto it = _texts.find(_textKey);
  if (it == _texts.end()) {
    TTF_Font* ttf = FontOf(font, pixelSize, bold);
    if (!ttf) return nullptr;
    // Clearing ends the pointers returned earlier, so a result is to be used before the next call,
    // as DrawText does.
    if (_texts.size() >= kMaxTexts) {
      for (auto& [k, entry] : _texts) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
      }
      _texts.clear();
    }
    Texture entry;
    // Drawn white once; the colour is applied as a tint when drawn.
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
    }
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // A string that could not be rendered is stored too, without a texture, and is not rendered
    // again until the cache is cleared.
    it = _texts.emplace(_textKey, entry).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

void SdlDrawContext::DrawText(const std::string& utf8, const Font& font, int pixelSize, bool bold, Vector2 topLeft,
                              Color color) {
  // Tested before recording, so that text with nothing to show does not become a call in the
  // layer.
  if (utf8.empty() || pixelSize <= 0) return;
  if (_recordingLayer) return _recording.Text(utf8, font, pixelSize, bold, topLeft, color);
  const Texture* text = TextOf(utf8, font, pixelSize, bold);
  if (!text) return;
  const SDL_Color tint = ToSdl(color);
  SDL_SetTextureColorMod(text->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(text->texture, tint.a);
  CountDraw(text->texture);
  // topLeft.y is the upper edge counted from the bottom: 580 on a target 600 high lands 20 pixels
  // below the top. The text keeps its rendered size.
  const SDL_FRect target{topLeft.x, static_cast<float>(_height) - topLeft.y, static_cast<float>(text->width),
                         static_cast<float>(text->height)};
  SDL_RenderCopyF(_renderer, text->texture, nullptr, &target);
}

void SdlDrawContext::PushClip(Rect rect) {
  if (_recordingLayer) return _recording.PushClip(rect);
  // Stored already cut to the clip around it, so the last entry alone is the whole clip and
  // PopClip has nothing to work out again.
  _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
  ApplyClip();
}

void SdlDrawContext::PopClip() {
  if (_recordingLayer) return _recording.PopClip();
  // A pop without a push is ignored.
  if (!_clips.empty()) _clips.pop_back();
  ApplyClip();
}

void SdlDrawContext::ApplyClip() {
  if (_clips.empty()) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const Rect& r = _clips.back();
  if (r.width <= 0 || r.height <= 0) {
    // SDL takes a zero-sized rectangle as "no clip"; a clip of nothing is a pixel off the target.
    const SDL_Rect outside{-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &outside);
    return;
  }
  const SDL_Rect clip = ClipArea(r);
  SDL_RenderSetClipRect(_renderer, &clip);
}

SDL_Rect SdlDrawContext::ClipArea(const Rect& r) const {
  const int x0 = static_cast<int>(std::floor(r.x));
  const int x1 = static_cast<int>(std::ceil(r.x + r.width));
  const int top = static_cast<int>(std::floor(static_cast<float>(_height) - (r.y + r.height)));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(_height) - r.y));
  return {x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
}

void SdlDrawContext::BeginLayer(int id) {
  // Without pictures to draw into there is nothing to keep: everything is drawn as it comes.
  if (!_targetTextures || _recordingLayer) return;
  _recordingLayer = true;
  _layerId = id;
  _recording.Clear();
}

void SdlDrawContext::LayerBreak() {
  if (_recordingLayer) _recording.Break();
}

// Compares the recording with the last frame's, brings the kept picture up to date, copies it and
// plays the remaining calls. With 40 unchanged calls, the first frame matches nothing, the second
// has same = 40 but sameBefore = 0, and the third has both at 40 and may keep the picture.
void SdlDrawContext::EndLayer() {
  if (!_recordingLayer) return;
  // Must come before any Play, which calls this object's draw methods; with the flag still set
  // they would record again instead of drawing.
  _recordingLayer = false;
  Layer& layer = LayerOf(_layerId);
  layer.lastFrame = _frame;
  const size_t same = _recording.SameLeadingCalls(layer.previous);
  // Kept once the same three frames running, so that an object that moves now and then does not
  // have the picture drawn anew every time it stops.
  const size_t steady = _recording.CutAtOrBefore(std::min(same, layer.sameBefore));
  // Written after steady has used the older value.
  layer.sameBefore = same;
  const SDL_Rect area = _clips.empty() ? SDL_Rect{0, 0, _width, _height} : ClipArea(_clips.back());
  // The picture holds the first `kept` calls of the frame before: still right while those came again.
  bool kept = layer.picture && layer.kept > 0 && layer.kept <= same && layer.width == _width &&
              layer.height == _height && SDL_RectEquals(&layer.area, &area);
  // Drawn anew when the picture no longer holds or more calls have become steady: with 40 kept, a
  // steady 55 redraws it, a steady 40 does not.
  if (steady >= kLayerMinimumCalls && steady > (kept ? layer.kept : 0)) {
    kept = KeepLayer(layer, steady, area);
  } else if (!kept) {
    // kept counts calls of `previous`, which is about to be replaced. Left as it was, it could
    // match the new calls in the next frame and show an outdated picture.
    layer.kept = 0;
  }
  size_t from = 0;
  if (kept) {
    // The picture's own pixels (opaque: it starts with the camera's clear) over the same place.
    SDL_SetTextureBlendMode(layer.picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(layer.picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(layer.picture, 255);
    CountDraw(layer.picture);
    // Source and destination are the same rectangle, as the picture has the target's size.
    SDL_RenderCopy(_renderer, layer.picture, &area, &area);
    from = layer.kept;
  }
  // Starts after the calls the picture already shows, or at the first call when there is none.
  _recording.Play(*this, from, _recording.Size());
  // Swapped after playing: this frame's calls become the ones the next frame is compared with, and
  // BeginLayer clears what comes back.
  _recording.Swap(layer.previous);
}

// The reference points into a vector and holds until a layer is added or dropped.
SdlDrawContext::Layer& SdlDrawContext::LayerOf(int id) {
  for (Layer& layer : _layers) {
    if (layer.id == id) return layer;
  }
  _layers.emplace_back();
  _layers.back().id = id;
  return _layers.back();
}

bool SdlDrawContext::KeepLayer(Layer& layer, size_t calls, const SDL_Rect& area) {
  // Cleared first, so that a failure below leaves no claim about the picture's contents.
  layer.kept = 0;
  if (!layer.picture || layer.width != _width || layer.height != _height) {
    if (layer.picture) SDL_DestroyTexture(layer.picture);
    layer.picture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
    layer.width = _width;
    layer.height = _height;
    if (!layer.picture) return false;
  }
  // Remembered so that the rest of the layer is drawn where the frame was being drawn.
  SDL_Texture* target = SDL_GetRenderTarget(_renderer);
  if (SDL_SetRenderTarget(_renderer, layer.picture) != 0) return false;
  // The replay starts under the same clip as the layer itself; the switch back below needs it set
  // once more.
  ApplyClip();
  _recording.Play(*this, 0, calls);
  SDL_SetRenderTarget(_renderer, target);
  ApplyClip();
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  // Set once the calls are in the picture; together with the area and size it decides in EndLayer
  // whether the picture still holds.
  layer.kept = calls;
  layer.area = area;
  return true;
}

void SdlDrawContext::DropLayers(bool all) {
  for (auto it = _layers.begin(); it != _layers.end();) {
    // Uses the scaled copies' age limit. The recorded calls go with the layer, so one that returns
    // later has to be steady for three frames again.
    if (all || _frame - it->lastFrame > kScaledUnusedFrames) {
      if (it->picture) SDL_DestroyTexture(it->picture);
      it = _layers.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Surface* SdlDrawContext::SpriteSurface(const Sprite& sprite, std::string& error) {
  SDL_Surface* whole = SdlImages::Load(sprite.File(), error);
  if (!whole) return nullptr;
  const Rect rect = sprite.PixelRect();
  // The rectangle counts from the bottom and SDL from the top: in an image 100 high, y = 20 and
  // height 30 start at row 50.
  const SDL_Rect source{static_cast<int>(rect.x), whole->h - static_cast<int>(rect.y + rect.height),
                        static_cast<int>(rect.width), static_cast<int>(rect.height)};
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (part) {
    // Without this the blit would blend onto the empty surface instead of copying the alpha as it
    // is.
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(whole, &source, part, nullptr);
  } else {
    error = SDL_GetError();
  }
  // Freed whether or not the part could be made; on failure the caller gets null with the reason
  // in error.
  SDL_FreeSurface(whole);
  return part;
}

}  // namespace engine
