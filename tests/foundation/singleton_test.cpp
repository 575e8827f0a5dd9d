/*
 * Checks that Instance() returns an existing component of its type where there is one, and
 * otherwise makes an object named after the type to hold it.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

using namespace dogpark;
using engine::SceneObject;

namespace {
class Station : public SingletonMono<Station> {};
}  // namespace

TEST(SingletonMono, FindsTheFirstOfSeveralAndCreatesOnlyWhenNoneExists) {
  engine::Runtime rt;
  rt.RegisterScene("Game", [](engine::Scene&) {});
  Station& first = SceneObject::Create("One").Add<Station>();
  SceneObject::Create("Two").Add<Station>();
  EXPECT_EQ(&Station::Instance(), &first);
  EXPECT_EQ(rt.FindAll<Station>().size(), 2u);  // nothing was made

  rt.LoadScene("Game");  // the old scene's stations are gone
  Station& made = Station::Instance();
  EXPECT_EQ(made.Owner().Name(), "Station");
  // A second call finds the made one instead of adding another.
  EXPECT_EQ(&Station::Instance(), &made);
  EXPECT_EQ(rt.FindAll<Station>().size(), 1u);
}
