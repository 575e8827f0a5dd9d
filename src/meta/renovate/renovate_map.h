#pragma once
// Which terrain objects show after a number of renovations: the scene is built with them and
// the renovation switches to them, so both read this one mapping. The first renovation brings
// the garden town and its gate area, the second and later the seaside resort and both.

namespace dogpark {

struct RenovateMap {
  bool Terrain_Level1 = false;
  bool Terrain_Level2 = false;
  bool Gate_Level2 = false;
  bool Terrain_Level3 = false;
  bool Gate_Level3 = false;
};

constexpr RenovateMap RenovateMapAfter(int renovations) {
  RenovateMap m;
  if (renovations <= 0) {
    m.Terrain_Level1 = true;
  } else if (renovations == 1) {
    m.Terrain_Level2 = m.Gate_Level2 = true;
  } else {
    m.Terrain_Level3 = m.Gate_Level2 = m.Gate_Level3 = true;
  }
  return m;
}

}  // namespace dogpark
