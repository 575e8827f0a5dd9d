// Labels as layout elements; the glyph layout itself is tested with the fonts.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/canvas_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;

using engine::testing::UiTest;

TEST_F(UiTest, ALabelSizesToItsTextAndReportsWhatIsSeen) {
  auto font = std::make_shared<Font>();
  font->file = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
  if (!std::filesystem::exists(font->file)) GTEST_SKIP() << "no Quicksand font installed";
  RectTransform& r = Rect("TextCoin", {10, 10});
  Text& t = r.Owner().Add<Text>();
  t.font = font;
  t.fontSize = 30;
  t.text = "12";
  auto& fit = r.Owner().Add<ContentSizeFitter>();
  // Both axes follow the label's preferred size, so the 10 x 10 given to Rect is replaced by the
  // size of the text during the frame.
  fit.horizontalFit = fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  Frame();
  float narrow = r.Width();
  EXPECT_GT(narrow, 10);
  t.text = "12,345,678";
  Frame();
  // The text grows from two characters to ten; the new width shows that a changed string alone
  // makes the fitter measure again.
  EXPECT_GT(r.Width(), narrow * 3);
  EXPECT_GT(r.Height(), 25);

  auto seen = rt.Service<CanvasSystem>().VisibleGraphics();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].graphic, &t);
  // The reported rectangle has to be the fitted one.
  EXPECT_EQ(seen[0].screenRect, r.ScreenRect());
}
