// The cost of drawing and of a frame. Drawing 2,000 sprites and 200 texts through the engine's draw
// pass into the software renderer, against a plain loop that blits the same textures with the same
// renderer; and one engine frame with 1,000 behaviours in OnFrame and 10,000 routines waiting,
// against a plain loop calling 1,000 virtual functions.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 2000;
constexpr int kTexts = 200;
const std::string kSpriteFolder = std::string(KESTRA_SOURCE_DIR) + "/tests/fixtures/render/content/sprites/";
const char* const kFiles[] = {"Panel.svg", "Button.svg", "Ground.svg"};

// Where the n-th sprite or text goes, in pixels: spread over the picture, the same in both runs.
float SpotX(int n) { return static_cast<float>((n * 97) % kWidth); }
// The steps 97 and 61 share no factor with 1280 and 720, so a position comes back only after
// 11,520 values of n, and no two sprites share one. For n = 20, x is 1940 % 1280 = 660 and y is
// 1220 % 720 = 500.
float SpotY(int n) { return static_cast<float>((n * 61) % kHeight); }
// Only 50 different strings exist, so each appears four times among the 200 texts.
std::string Label(int n) { return "Wood " + std::to_string(n % 50); }

void BM_EngineDrawsSpritesAndTexts(benchmark::State& state) {
  std::string error;
  auto target = engine::OffscreenTarget::Create(kWidth, kHeight, error);
  if (!target) {
    // A run with an error is left out of the sums, so its ratio prints as "n/a".
    state.SkipWithError(error.c_str());
    return;
  }
  engine::SortingLayers::SetNames({"Background", "Default", "Units", "Effects"});
  // The renderers get raw pointers to these sprites. Declared before the world, the vector is
  // destroyed after it.
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  for (const char* file : kFiles) sprites.push_back(std::make_unique<engine::Sprite>(kSpriteFolder + file, engine::Vector2{0, 1}));
  engine::World world;
  auto* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
  // 100 pixels per unit with the picture's top-left corner at the world origin.
  camera->SetOrthographicSize(kHeight / 200.0f);
  // The view is 12.8 by 7.2 units, so its centre lies at (6.4, -3.6).
  camera->GetTransform().SetPosition({kWidth / 200.0f, -kHeight / 200.0f, -10});
  const char* layers[] = {"Background", "Default", "Units"};
  for (int i = 0; i < kSprites; ++i) {
    auto* r = world.CreateObject("Sprite")->AddComponent<engine::SpriteRenderer>();
    // The same i % 3 picks picture and layer, so each picture stays within one layer.
    r->SetSprite(sprites[static_cast<size_t>(i % 3)].get());
    r->SetSortingLayer(layers[i % 3]);
    // Orders run from 0 to 10 and jump about (0, 7, 3, 10 for the first four), so creation order
    // is not the sorting order.
    r->SetSortingOrder((i * 7) % 11);
    r->SetColor({0.8f, 0.9f, 1.0f, 1.0f});
    // World y grows upwards and pixel y downwards, hence the minus: pixel (660, 500) becomes (6.6,
    // -5.0).
    r->GetTransform().SetPosition({SpotX(i) / 100.0f, -SpotY(i) / 100.0f, 0});
  }
  for (int i = 0; i < kTexts; ++i) {
    auto* t = world.CreateObject("Text")->AddComponent<engine::TextRenderer>();
    t->SetText(Label(i));
    // At 100 pixels per unit this is 18, the size at which the plain loop opens its font.
    t->SetSize(0.18f);
    t->SetAlignment(engine::TextAlignment::Left);
    t->SetSortingLayer("Effects");
    t->GetTransform().SetPosition({SpotX(i * 13) / 100.0f, -SpotY(i * 13) / 100.0f, 0});
  }
  for (auto _ : state) {
    engine::RenderPass::Draw(world, target->Context());
  }
  world.Shutdown();
  // The layer names are shared by the whole process, so they are reset for whatever runs next.
  engine::SortingLayers::SetNames({});
}

void BM_PlainBlitLoop(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  struct Picture {
    SDL_Texture* texture;
    int w;
    int h;
  };
  // Takes over the surface: its size is read first, then it is freed, and only the texture lives
  // on. The caller must not use the surface afterwards.
  auto upload = [&](SDL_Surface* s) {
    Picture p{SDL_CreateTextureFromSurface(renderer, s), s->w, s->h};
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return p;
  };
  std::vector<Picture> pictures;
  for (const char* file : kFiles) pictures.push_back(upload(IMG_Load((kSpriteFolder + file).c_str())));
  TTF_Font* font = TTF_OpenFont(engine::Font::Default().File().c_str(), 18);
  std::vector<Picture> texts;
  // One texture for each distinct label, made before timing, so the loop measures copying and no
  // text rendering.
  for (int i = 0; i < 50; ++i) texts.push_back(upload(TTF_RenderUTF8_Blended(font, Label(i).c_str(), {255, 255, 255, 255})));
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) {
      const Picture& p = pictures[static_cast<size_t>(i % 3)];
      SDL_FRect to{SpotX(i), SpotY(i), static_cast<float>(p.w), static_cast<float>(p.h)};
      // The engine sprites' tint in bytes: 0.8 * 255 = 204, 0.9 * 255 = 229.5, rounded to 230, and
      // 1.0 gives 255.
      SDL_SetTextureColorMod(p.texture, 204, 230, 255);
      SDL_RenderCopyF(renderer, p.texture, nullptr, &to);
    }
    for (int i = 0; i < kTexts; ++i) {
      const Picture& p = texts[static_cast<size_t>(i % 50)];
      SDL_FRect to{SpotX(i * 13), SpotY(i * 13), static_cast<float>(p.w), static_cast<float>(p.h)};
      SDL_RenderCopyF(renderer, p.texture, nullptr, &to);
    }
  }
  // Order matters from here: textures go before their renderer, the font before TTF_Quit, and the
  // renderer before the surface it draws into.
  for (auto& p : pictures) SDL_DestroyTexture(p.texture);
  for (auto& p : texts) SDL_DestroyTexture(p.texture);
  TTF_CloseFont(font);
  TTF_Quit();
  IMG_Quit();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// ---- a frame

class Ticker : public engine::Behaviour {
 public:
  // Must be set before the world's first step, as OnFrame writes through it without a check.
  std::int64_t* counter = nullptr;
  void OnFrame() override { ++*counter; }
};

class Waiter : public engine::Behaviour {};

// A billion seconds is over 31 years, so the wait doesn't end during a run and the frames carry
// only the cost of routines that are waiting.
engine::Routine WaitLong() { co_await engine::Seconds(1e9); }

void BM_EngineFrame(benchmark::State& state) {
  engine::World world;
  std::int64_t counter = 0;
  for (int i = 0; i < 1000; ++i) world.CreateObject("Ticker")->AddComponent<Ticker>()->counter = &counter;
  auto* host = world.CreateObject("Host")->AddComponent<Waiter>();
  for (int i = 0; i < 10000; ++i) host->StartRoutine(WaitLong());
  // One frame outside the timing, so the first one after creation is not measured.
  world.Step();
  for (auto _ : state) world.Step();
  benchmark::DoNotOptimize(counter);
  // The counter is declared after the world and so is destroyed first; shutting down here happens
  // while the tickers' pointers to it are still valid.
  world.Shutdown();
}

struct Plain {
  virtual ~Plain() = default;
  virtual void Tick() = 0;
};
// The vector holds these as Plain pointers, so Tick is called through the base class.
struct PlainTicker final : Plain {
  std::int64_t* counter = nullptr;
  void Tick() override { ++*counter; }
};

void BM_PlainVirtualCalls(benchmark::State& state) {
  std::int64_t counter = 0;
  std::vector<std::unique_ptr<Plain>> tickers;
  for (int i = 0; i < 1000; ++i) {
    auto t = std::make_unique<PlainTicker>();
    t->counter = &counter;
    tickers.push_back(std::move(t));
  }
  for (auto _ : state) {
    for (auto& t : tickers) t->Tick();
    // Makes the compiler treat the counter as read here, so it can't merge increments across
    // iterations.
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(counter);
}

// The unit changes only the console report; the ratio table works in nanoseconds throughout.
BENCHMARK(BM_EngineDrawsSpritesAndTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBlitLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainVirtualCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The second and third strings must match the registered names exactly, or the row has no timing
  // to use.
  return bench::RunWithRatios(
      argc, argv,
      {{"draw 2,000 sprites + 200 texts: engine draw pass / plain blit loop", "BM_EngineDrawsSpritesAndTexts",
        "BM_PlainBlitLoop"},
       {"one frame, 1,000 OnFrame + 10,000 waiting routines / 1,000 virtual calls", "BM_EngineFrame",
        "BM_PlainVirtualCalls"}});
}
