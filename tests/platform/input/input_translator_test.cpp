/*
 * Checks how SDL mouse, touch, key and wheel events become pointer and key input for the engine.
 * The helpers build raw events, pass them through one InputTranslator into an engine::Input, start
 * a frame and compare what that frame holds. The translator keeps state between events, namely
 * which finger holds which pointer, so the order of the events in a list matters.
 */
#include "platform/input/input_translator.h"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::PointerAction;
using platform::InputTranslator;
using platform::WindowMetrics;

namespace {

// A high-DPI window: 270x480 points drawn at 540x960 pixels.
const WindowMetrics HiDpi{{270, 480}, {540, 960}};

// SDL_Event is a union, so motion and button events must fill their own member. The button
// argument has no effect on a motion event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct Pushed {
  int id;
  PointerAction action;
  glm::vec2 at;
};

std::vector<Pushed> Feed(InputTranslator& t, engine::Input& input, const std::vector<SDL_Event>& events) {
  for (const auto& e : events) t.Translate(e, HiDpi, input);
  // The pushed events are read from the frame that starts here, so this call has to stand between
  // translating and reading.
  input.BeginFrame();
  std::vector<Pushed> out;
  for (const auto& p : input.Events()) out.push_back({p.id, p.action, p.position});
  return out;
}

void ExpectPushed(const std::vector<Pushed>& got, const std::vector<Pushed>& want) {
  // Ends this helper on a size mismatch, which keeps the loop below from indexing past the shorter
  // list. The calling test still goes on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].id, want[i].id) << i;
    EXPECT_EQ(got[i].action, want[i].action) << i;
    EXPECT_EQ(got[i].at, want[i].at) << i;
  }
}

}  // namespace

TEST(InputTranslator, TheMouseIsPointerZeroInPixelsFromTheBottomLeft) {
  InputTranslator t;
  engine::Input input;
  auto got =
      Feed(t, input,
           {Mouse(SDL_MOUSEMOTION, 5, 10), Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
            Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT),  // other buttons are not the pointer
            Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),      // SDL's copy of a touch
            Mouse(SDL_MOUSEBUTTONUP, 270, 480)});
  // Points are doubled to pixels and y is flipped against the height of 960: (5, 10) becomes (10,
  // 960 - 20 = 940), and the window's bottom right corner (270, 480) becomes (540, 0).
  ExpectPushed(got, {{0, PointerAction::Move, {10, 940}},
                     {0, PointerAction::Down, {20, 920}},
                     {0, PointerAction::Up, {540, 0}}});
}

TEST(InputTranslator, FingersTakeTheLowestFreePointerFromOne) {
  InputTranslator t;
  engine::Input input;
  auto got = Feed(t, input,
                  {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 88, 0, 1),
                   Finger(SDL_FINGERUP, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 99, 1, 0),
                   Finger(SDL_FINGERMOTION, 88, 0.25f, 0.5f)});
  // Finger positions are fractions of the window, so (0.5, 0.25) gives (270, 960 - 240 = 720).
  // Finger 99 gets pointer 1 because finger 77 has given it back, while finger 88 keeps pointer 2.
  ExpectPushed(got, {{1, PointerAction::Down, {270, 720}},
                     {2, PointerAction::Down, {0, 0}},
                     {1, PointerAction::Up, {270, 720}},
                     {1, PointerAction::Down, {540, 960}},
                     {2, PointerAction::Move, {135, 480}}});
}

TEST(InputTranslator, AfterReleaseAllLeftoverLiftsAreDropped) {
  InputTranslator t;
  engine::Input input;
  Feed(t, input, {Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 1, 1)});
  t.ReleaseAll(input);
  EXPECT_TRUE(input.TakeReleaseAll());
  EXPECT_EQ(t.FingersDown(), 0);
  // The real lifts arrive after everything was released already; passing them on would end each
  // press a second time.
  auto got = Feed(t, input, {Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 1, 1)});
  EXPECT_TRUE(got.empty());
}

TEST(InputTranslator, EscapeIsTheBackKeyAndTheWheelCountsSteps) {
  InputTranslator t;
  engine::Input input;
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  SDL_Event repeat = esc;
  repeat.key.repeat = 1;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  SDL_Event flipped = wheel;
  flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  flipped.wheel.preciseY = 0.5f;
  // The repeat event is left out here, as it needs a frame of its own to show that it adds no
  // press.
  for (const auto& e : {esc, wheel, flipped}) EXPECT_TRUE(t.Translate(e, HiDpi, input));
  input.BeginFrame();
  EXPECT_TRUE(input.KeyDown(engine::Key::Back));
  // A flipped wheel counts with its sign reversed: 1.5 - 0.5 = 1.0.
  EXPECT_FLOAT_EQ(input.Wheel(), 1.0f);
  t.Translate(repeat, HiDpi, input);
  input.BeginFrame();
  EXPECT_FALSE(input.KeyDown(engine::Key::Back)) << "a held key is one press";
}
