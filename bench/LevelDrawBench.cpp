// The cost of drawing one busy level frame at 1920x1080 into the software target: the shipped
// Level 10 (its ground, fourteen level objects and five workers, the HUD, the level UI) after two
// seconds of play, drawn by the engine's draw pass. Compared in this process with the same frame
// drawn through the engine's earlier software drawing (kept below, unchanged, as the baseline), with
// the frame budget at 60 Hz and with a plain clear of the same target (the least any frame costs).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "RatioReporter.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/backend/sdl/SdlImages.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentSceneLoader.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

// ---- the earlier software drawing: one texture per file, a draw call per sprite and per text, every
// quad blended, clears drawn as geometry.
namespace engine {
namespace {
// Rendered strings kept at most; past it the cache starts again (a frame redraws what it needs).
constexpr size_t kLegacyMaxTexts = 4096;

// Values outside 0 to 1 are clamped before scaling, so a channel cannot wrap round when it becomes
// a byte. Rounding goes to the nearest step: 0.5 gives 127.5, which becomes 128.
SDL_Color LegacyToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Rectangles that do not overlap give a width or height of 0, not a negative one, and ApplyClip
// relies on that to recognise a clip of nothing. For example {0, 0, 100, 100} with {80, 50, 100,
// 100} leaves {80, 50, 20, 50}.
Rect LegacyIntersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

// Quads, text positions and clips come in with y counting up from the target's bottom, while SDL
// counts down from the top, so the drawing methods and ApplyClip subtract y from _height. Images,
// fonts and rendered strings are made on first use and kept in maps that own the SDL handles.
class LegacyDrawContext final : public DrawContext {
 public:
  explicit LegacyDrawContext(SDL_Renderer* renderer);  // does not own the renderer
  ~LegacyDrawContext() override;
  LegacyDrawContext(const LegacyDrawContext&) = delete;
  LegacyDrawContext& operator=(const LegacyDrawContext&) = delete;

  // Before each frame: takes the target's size and drops clips left over.
  void BeginFrame();
  // The target's pixels as drawn so far.
  Image Capture() const;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, Rect uv) override;
  void FillQuad(const Quad& quad, Color color) override;
  Vector2 MeasureText(const std::string& utf8, const Font& font, int pixelSize, bool bold) override;
  void DrawText(const std::string& utf8, const Font& font, int pixelSize, bool bold, Vector2 topLeft,
                Color color) override;
  void PushClip(Rect rect) override;
  void PopClip() override;

 private:
  // A null texture marks an image or a string that could not be made. The entry stays in its map,
  // so the failure is remembered and not tried again on the next draw.
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  const Texture* TextureOf(const Sprite& sprite);
  TTF_Font* FontOf(const Font& font, int pixelSize, bool bold);
  const Texture* TextOf(const std::string& utf8, const Font& font, int pixelSize, bool bold);
  bool DrawUpright(const Texture& texture, const Quad& quad, Rect source, Color tint);
  void DrawQuad(SDL_Texture* texture, const Quad& quad, const float (*uv)[2], Color color);
  void ApplyClip();
  void ReportOnce(const std::string& key, const std::string& message);

  // As a member this outlives the destructor's body, so the textures and fonts are released while
  // it still exists.
  SdlLibraries _libraries;
  SDL_Renderer* _renderer;
  int _width = 0;
  int _height = 0;
  std::unordered_map<std::string, Texture> _textures;
  // Holds null for a font that failed to open.
  std::unordered_map<std::string, TTF_Font*> _fonts;
  // The colour is not part of the key: one rendering of a string serves all its colours.
  std::unordered_map<std::string, Texture> _texts;
  // Each entry is already cut to the one below it, so the last entry alone is the clip in force.
  std::vector<Rect> _clips;
  std::unordered_set<std::string> _reported;
};


LegacyDrawContext::LegacyDrawContext(SDL_Renderer* renderer) : _renderer(renderer) {
  // This mode governs drawing without a texture, so it is what lets FillQuad blend translucent
  // colours. Textures carry a blend mode of their own, set when they are made.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  BeginFrame();
}

LegacyDrawContext::~LegacyDrawContext() {
  for (auto& [key, entry] : _textures) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  for (auto& [key, entry] : _texts) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  for (auto& [key, font] : _fonts) {
    if (font) TTF_CloseFont(font);
  }
}

void LegacyDrawContext::BeginFrame() {
  // The height read here is used for turning y over in everything drawn afterwards, so this has to
  // run before the first draw of a frame.
  SDL_GetRendererOutputSize(_renderer, &_width, &_height);
  _clips.clear();
  SDL_RenderSetClipRect(_renderer, nullptr);
}

Image LegacyDrawContext::Capture() const {
  Image image;
  image.width = _width;
  image.height = _height;
  // The sides are widened before they are multiplied, so the product is not computed in int. A
  // 1920x1080 target takes 8,294,400 bytes.
  image.rgba.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
  // RGBA32 means the bytes lie in the order red, green, blue, alpha on any platform. The pitch of
  // width * 4 packs the rows without padding, which matches the buffer's size exactly. A failed
  // read returns an empty Image, not a half-filled one.
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), _width * 4) != 0) {
    Log::Error(std::string("cannot read the picture back: ") + SDL_GetError());
    return {};
  }
  return image;
}

void LegacyDrawContext::ReportOnce(const std::string& key, const std::string& message) {
  // insert tells whether the key was new, so a failure met again in each frame is logged once per
  // context.
  if (_reported.insert(key).second) Log::Error(message);
}

// Sprites cut from the same file share one texture, since the key is the file and not the sprite.
// The returned pointer stays good while other images are added, because an unordered_map does not
// move its elements when it grows.
const LegacyDrawContext::Texture* LegacyDrawContext::TextureOf(const Sprite& sprite) {
  const std::string key = sprite.File().string();
  auto it = _textures.find(key);
  if (it == _textures.end()) {
    Texture entry;
    std::string error;
    if (SDL_Surface* surface = SdlImages::Load(sprite.File(), error)) {
      entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      // Replaces the message only when the image loaded but the texture could not be made;
      // otherwise the loader's own message is reported.
      if (!entry.texture) error = SDL_GetError();
    }
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    } else {
      ReportOnce("image:" + key, "cannot draw the image " + sprite.File().generic_string() + ": " + error);
    }
    // Stored even when loading failed, so a missing file costs one attempt and not one per draw.
    it = _textures.emplace(key, entry).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

// Corners run bottom left, bottom right, top right, top left, the order in which DrawSprite lists
// its coordinates. A null uv goes with a null texture and gives a plain coloured quad.
void LegacyDrawContext::DrawQuad(SDL_Texture* texture, const Quad& quad, const float (*uv)[2], Color color) {
  const SDL_Color tint = LegacyToSdl(color);
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    // With a height of 1080, y = 0 lands on 1080, the bottom edge, and y = 1080 lands on 0.
    vertices[i].position = {quad[static_cast<size_t>(i)].x, static_cast<float>(_height) - quad[static_cast<size_t>(i)].y};
    // SDL_RenderGeometry takes its tint from the vertices and ignores the texture's colour and
    // alpha mods, so a tint left by DrawUpright has no effect here.
    vertices[i].color = tint;
    vertices[i].tex_coord = uv ? SDL_FPoint{uv[i][0], uv[i][1]} : SDL_FPoint{0, 0};
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer, texture, vertices, 4, kIndices, 6);
}

void LegacyDrawContext::DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, Rect uv) {
  const Texture* texture = TextureOf(sprite);
  if (!texture) return;
  const Rect rect = sprite.PixelRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  // The sprite's rectangle counts from the image's bottom; texture coordinates from its top.
  const float w = static_cast<float>(texture->width);
  const float h = static_cast<float>(texture->height);
  // uv is a fraction of the sprite's own rectangle, not of the whole image: {0.5, 0, 0.5, 1} picks
  // the sprite's right half.
  const float u0 = (rect.x + uv.x * rect.width) / w;
  const float u1 = (rect.x + (uv.x + uv.width) * rect.width) / w;
  // For an image 100 pixels high and a sprite at y = 20 with height 30, drawn whole, vBottom is
  // (100 - 20) / 100 = 0.8 and vTop is (100 - 50) / 100 = 0.5.
  const float vBottom = (h - (rect.y + uv.y * rect.height)) / h;
  const float vTop = (h - (rect.y + (uv.y + uv.height) * rect.height)) / h;
  // DrawUpright wants its source in pixels from the image's top left, so the fractions are scaled
  // back up. When it declines the quad, the same fractions serve as geometry coordinates.
  if (DrawUpright(*texture, quad, {u0 * w, vTop * h, (u1 - u0) * w, (vBottom - vTop) * h}, tint)) return;
  const float coords[4][2] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  DrawQuad(texture->texture, quad, coords, tint);
}

bool LegacyDrawContext::DrawUpright(const Texture& texture, const Quad& quad, Rect source, Color tint) {
  // Unrotated quads (mirrored or not) are a plain copy, which renderers do much faster than geometry.
  const bool upright = quad[0].y == quad[1].y && quad[2].y == quad[3].y && quad[0].x == quad[3].x &&
                       quad[1].x == quad[2].x && quad[0].x != quad[1].x && quad[0].y != quad[3].y;
  // Rotated, skewed and collapsed quads go back to the caller, which draws them as geometry. A
  // half turn passes the test and comes out as both flips together.
  if (!upright) return false;
  const bool flipX = quad[1].x < quad[0].x;
  const bool flipY = quad[3].y < quad[0].y;
  const float left = std::min(quad[0].x, quad[1].x);
  // The higher of the two y values is the top edge. At height 1080 a quad from y = 100 to y = 150
  // gets top 1080 - 150 = 930 and height 50.
  const float top = static_cast<float>(_height) - std::max(quad[0].y, quad[3].y);
  const SDL_FRect to{left, top, std::fabs(quad[1].x - quad[0].x), std::fabs(quad[3].y - quad[0].y)};
  // The source has to be whole pixels. The values went through a division and a multiplication, so
  // 32 may arrive as 31.999998; rounding restores it where a plain cast would give 31.
  const SDL_Rect from{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                      static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
  const SDL_Color c = LegacyToSdl(tint);
  // The mods stay on the shared texture after the copy, so both are set before each one. Otherwise
  // a sprite would take the tint of the last sprite drawn from the same file.
  SDL_SetTextureColorMod(texture.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture.texture, c.a);
  const auto flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
  SDL_RenderCopyExF(_renderer, texture.texture, &from, &to, 0.0, nullptr, flip);
  return true;
}

// Takes the geometry path even for an upright rectangle.
void LegacyDrawContext::FillQuad(const Quad& quad, Color color) { DrawQuad(nullptr, quad, nullptr, color); }

// Opens one handle per file, size and weight and keeps it until the context goes. Null means that
// text cannot be drawn with this font, and both callers check for it.
TTF_Font* LegacyDrawContext::FontOf(const Font& font, int pixelSize, bool bold) {
  if (!_libraries.TextReady()) {
    ReportOnce("ttf", std::string("text cannot be drawn: ") + TTF_GetError());
    return nullptr;
  }
  if (font.File().empty()) {
    ReportOnce("font:", "no font to draw text with (the default font DejaVu Sans is not installed: fonts-dejavu-core)");
    return nullptr;
  }
  // The line break keeps path and size apart. Without it a file ending in "1" at size 2 and the
  // same path without the "1" at size 12 would give the same key.
  const std::string key = font.File().string() + '\n' + std::to_string(pixelSize) + (bold ? "b" : "");
  auto it = _fonts.find(key);
  if (it == _fonts.end()) {
    TTF_Font* opened = TTF_OpenFont(font.File().string().c_str(), pixelSize);
    if (opened) {
      // The style belongs to the handle, which is why bold has its own key: the regular handle
      // stays unstyled.
      if (bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    } else {
      ReportOnce("font:" + font.File().string(),
                 "cannot open the font " + font.File().generic_string() + ": " + TTF_GetError());
    }
    it = _fonts.emplace(key, opened).first;
  }
  return it->second;
}

// The height is the font's line height whatever the text, so an empty string measures 0 wide but a
// full line high. A size of 0 or less, or a font that cannot be opened, gives a default Vector2.
Vector2 LegacyDrawContext::MeasureText(const std::string& utf8, const Font& font, int pixelSize, bool bold) {
  TTF_Font* ttf = pixelSize > 0 ? FontOf(font, pixelSize, bold) : nullptr;
  if (!ttf) return {};
  int w = 0;
  int h = 0;
  if (!utf8.empty()) TTF_SizeUTF8(ttf, utf8.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(ttf))};
}

// The returned pointer holds only until a later call empties the cache, so it should be used at
// once, as DrawText does.
const LegacyDrawContext::Texture* LegacyDrawContext::TextOf(const std::string& utf8, const Font& font, int pixelSize,
                                                      bool bold) {
  // The text comes last, after the path, the size and the bold mark, so line breaks inside it
  // cannot be mistaken for the separators.
  const std::string key = font.File().string() + '\n' + std::to_string(pixelSize) + (bold ? "b\n" : "\n") + utf8;
  auto it = _texts.find(key);
  if (it == _texts.end()) {
    TTF_Font* ttf = FontOf(font, pixelSize, bold);
    // Leaves before anything is stored; FontOf already remembers the fonts that failed.
    if (!ttf) return nullptr;
    // Checked only when a new string is about to be added, so drawing cached strings never empties
    // the cache. The textures are destroyed before the map is cleared because the map holds bare
    // pointers.
    if (_texts.size() >= kLegacyMaxTexts) {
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
    // A string that could not be rendered is kept with a null texture and skipped on later draws
    // until the cache is emptied.
    it = _texts.emplace(key, entry).first;
  }
  return it->second.texture ? &it->second : nullptr;
}

void LegacyDrawContext::DrawText(const std::string& utf8, const Font& font, int pixelSize, bool bold, Vector2 topLeft,
                              Color color) {
  if (utf8.empty() || pixelSize <= 0) return;
  const Texture* text = TextOf(utf8, font, pixelSize, bold);
  if (!text) return;
  const SDL_Color tint = LegacyToSdl(color);
  // Multiplying the white glyphs by the tint gives the text colour. As with sprites, the mods stay
  // on the cached texture and have to be set for each draw.
  SDL_SetTextureColorMod(text->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(text->texture, tint.a);
  // topLeft.y counts from the bottom: 1000 on a target 1080 high puts the text's top at 80. The
  // texture's own size is used, so text is not scaled.
  const SDL_FRect target{topLeft.x, static_cast<float>(_height) - topLeft.y, static_cast<float>(text->width),
                         static_cast<float>(text->height)};
  SDL_RenderCopyF(_renderer, text->texture, nullptr, &target);
}

void LegacyDrawContext::PushClip(Rect rect) {
  // Cutting the new rectangle to the one in force means a nested clip can only narrow the area,
  // and popping restores the outer clip without any recomputation.
  _clips.push_back(_clips.empty() ? rect : LegacyIntersect(_clips.back(), rect));
  ApplyClip();
}

void LegacyDrawContext::PopClip() {
  // A pop with nothing pushed is tolerated and leaves the target unclipped.
  if (!_clips.empty()) _clips.pop_back();
  ApplyClip();
}

// Hands the innermost clip to SDL; both PushClip and PopClip end here, so the renderer follows the
// stack.
void LegacyDrawContext::ApplyClip() {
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
  // Edges are rounded outwards so that partly covered pixels stay visible. At height 1080, {10.4,
  // 100.5, 20, 50} gives x from 10 to 31 and y from floor(929.5) = 929 to ceil(979.5) = 980, a
  // clip of 21 by 51 pixels.
  const int x0 = static_cast<int>(std::floor(r.x));
  const int x1 = static_cast<int>(std::ceil(r.x + r.width));
  const int top = static_cast<int>(std::floor(static_cast<float>(_height) - (r.y + r.height)));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(_height) - r.y));
  // A width too small to change r.x in float arithmetic can leave both edges equal; the minimum of
  // 1 keeps such a clip from reaching SDL with no size.
  const SDL_Rect clip{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
  SDL_RenderSetClipRect(_renderer, &clip);
}

}  // namespace engine

namespace {

// One size for the reported screen and for all the targets drawn into, so the ratios compare equal
// numbers of pixels.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The run's own folder for players and settings, gone with it.
struct LevelDrawBenchFolder {
  LevelDrawBenchFolder()
      : path(std::filesystem::temp_directory_path() / ("kestra-level-draw-bench-" + std::to_string(::getpid()))) {
    // A process id can come round again, so a folder left by a run that did not finish is emptied
    // first.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    engine::Paths::SetPersistentData(path);
    engine::Paths::SetApplicationData(path);
    engine::Paths::SetHome(path);
    engine::Paths::SetDocuments(path);
    engine::Settings::SetFilePath(path / "settings.json");
    Profile::ProfileLocation::SetDirectoryOverride(path / "profiles");
  }
  // The overrides are withdrawn before the folder is deleted, so they do not go on pointing at a
  // path that is gone.
  ~LevelDrawBenchFolder() {
    Profile::ProfileLocation::SetDirectoryOverride({});
    engine::Settings::SetFilePath({});
    engine::Paths::ResetOverrides();
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// The level, built once for every benchmark of this run and played for two seconds.
struct LevelDrawBenchLevel {
  // A failure leaves its text in problem and ends the construction early. An empty problem
  // therefore means a level ready to draw, and the drawing benchmarks check it first.
  LevelDrawBenchLevel() : loader(database) {
    const std::filesystem::path content = std::filesystem::path(KESTRA_SOURCE_DIR) / "content";
    engine::Paths::SetStreamingAssets(content);
    // A fixed seed, set before the scene is built, lets runs start from the same random sequence.
    engine::Random::SetSeed(7);
    engine::Screen::ReportSize(kWidth, kHeight);
    if (!database.Load(content)) {
      problem = database.Errors().Text();
      return;
    }
    world.SetSceneLoader(&loader);
    world.SetBackend(&backend);
    Profile::KestraPlayerProfile::Initialize();
    Vantor::Common::Localization::LocalizationManager::LoadLocaleNow();
    if (!world.LoadSceneNow("Level 10")) {
      problem = "Level 10 could not be built";
      return;
    }
    // The benchmarks only draw and do not step the world further, so both ways of drawing get the
    // same moment of play.
    for (int i = 0; i < 120; ++i) world.Step();
  }
  // Runs while all the members still exist, including the loader and the backend the world was
  // given.
  ~LevelDrawBenchLevel() { world.Shutdown(); }

  // Declared first so that the paths are redirected before the other members are constructed, and
  // destroyed last so that the folder outlives them. The world comes after the database, loader
  // and backend for the same reason.
  LevelDrawBenchFolder folder;
  engine::ContentDatabase database;
  engine::ContentSceneLoader loader;
  engine::HeadlessBackend backend;
  engine::World world;
  std::string problem;
};

LevelDrawBenchLevel& BusyLevel() {
  // Built on the first call, so a run filtered to the clear or the frame budget does not pay for
  // the level. A failed build is kept too and is not repeated.
  static LevelDrawBenchLevel level;
  return level;
}

void BM_DrawBusyLevelFrame(benchmark::State& state) {
  LevelDrawBenchLevel& level = BusyLevel();
  if (!level.problem.empty()) {
    state.SkipWithError(level.problem.c_str());
    return;
  }
  std::string error;
  auto target = engine::OffscreenTarget::Create(kWidth, kHeight, error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Pictures and texts are made on their first drawing; the frames measured are the ones after.
  for (int i = 0; i < 3; ++i) engine::RenderPass::Draw(level.world, target->Context());
  for (auto _ : state) engine::RenderPass::Draw(level.world, target->Context());
}

void BM_DrawBusyLevelFrameEarlier(benchmark::State& state) {
  LevelDrawBenchLevel& level = BusyLevel();
  if (!level.problem.empty()) {
    state.SkipWithError(level.problem.c_str());
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the context's life before the renderer is destroyed.
    // SDL_DestroyRenderer frees the renderer's textures as well, so a context still alive then
    // would destroy them a second time.
    engine::LegacyDrawContext context(renderer);
    // The earlier draw pass cleared the whole target to black first, whatever the cameras cleared.
    const engine::Quad whole{engine::Vector2{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}};
    // The caches belong to this context, so it needs its own untimed frames even if the other
    // benchmark has already drawn the level.
    for (int i = 0; i < 3; ++i) {
      context.BeginFrame();
      context.FillQuad(whole, {0, 0, 0, 1});
      engine::RenderPass::Draw(level.world, context);
    }
    for (auto _ : state) {
      context.BeginFrame();
      // Inside the timed loop on purpose: the full blended fill is part of what a frame cost in
      // the earlier drawing.
      context.FillQuad(whole, {0, 0, 0, 1});
      engine::RenderPass::Draw(level.world, context);
    }
  }
  // The renderer draws into the surface without owning it, so it goes first and the surface is
  // freed separately.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A plain clear of the same software target: what any frame costs at least.
void BM_ClearTarget(benchmark::State& state) {
  // The same size and pixel format as the surface for the earlier drawing.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The time of one frame at 60 frames a second.
void BM_FrameBudget60Hz(benchmark::State& state) {
  // Nothing is waited for: each iteration simply reports 1/60 s, about 16.67 ms, as its time. That
  // counts only because the benchmark is registered with UseManualTime.
  for (auto _ : state) state.SetIterationTime(1.0 / 60.0);
}

BENCHMARK(BM_DrawBusyLevelFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyLevelFrameEarlier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearTarget)->Unit(benchmark::kMillisecond);
// The library adds these options to the benchmark's name, giving
// "BM_FrameBudget60Hz/iterations:10/manual_time". main looks the result up by that name, so a
// change to the count has to be made there too.
BENCHMARK(BM_FrameBudget60Hz)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Each entry is a label, the benchmark measured and the one it is compared with. The names have
  // to match the registered ones exactly.
  return bench::RunWithRatios(
      argc, argv,
      {{"a busy level frame drawn at 1920x1080 in software: today / the earlier drawing", "BM_DrawBusyLevelFrame",
        "BM_DrawBusyLevelFrameEarlier"},
       {"a busy level frame drawn at 1920x1080 in software / a frame at 60 Hz", "BM_DrawBusyLevelFrame",
        "BM_FrameBudget60Hz/iterations:10/manual_time"},
       {"a busy level frame drawn at 1920x1080 in software / a plain clear", "BM_DrawBusyLevelFrame",
        "BM_ClearTarget"}});
}
