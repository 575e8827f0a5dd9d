#pragma once
// How the first terrain reads the park plan: the paths dogs walk (one per link of the route
// network, tagged with the facility that first needs it), the fence line around the ground
// in use for each count of built facilities, and the places that scenery must leave clear.
// The terrain builds from this and the tests check the built scene against it.
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace dogpark::content::scenery {

// Ground positions are (x, z).
struct Segment {
  glm::vec2 a{0}, b{0};
  std::string from, to;  // the route nodes it joins
  // The road piece that shows it: the index of the facility whose walk it belongs to
  // (0 for T1), or -1 for paths that are always there.
  int piece = -1;
};

struct Rect {
  glm::vec2 min{0}, max{0};
  std::string name;
  bool Contains(glm::vec2 p, float margin = 0) const {
    return p.x >= min.x - margin && p.x <= max.x + margin && p.y >= min.y - margin && p.y <= max.y + margin;
  }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// Every link of the route network once, whichever way dogs walk it.
std::vector<Segment> RouteSegments();

// The fence around the ground in use once facilities 0..index are built: open polylines,
// broken where dogs pass (the gates, the way into the station).
std::vector<std::vector<glm::vec2>> FenceLines(int index);
inline constexpr int kDecorationCount = 6;

// Ground that the scenery leaves free of anything standing: the facility plots and the plan's
// places for machines (gates and their lines, trucks, station, car road and station roads,
// helipad). The pier and the bridge are the scenery's own.
std::vector<Rect> ReservedAreas();

// How far anything standing keeps from the middle of a dog's path, and from a fence line.
inline constexpr float kRouteClearance = 2.6f;
inline constexpr float kFenceClearance = 1.0f;

// The distance from p to the segment ab.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b);

// Whether a standing thing of the given footprint radius at p is clear of every route, every
// reserved area and every fence line.
class ClearGround {
 public:
  ClearGround();
  bool Free(glm::vec2 p, float radius) const;

 private:
  std::vector<Segment> segments_;
  std::vector<Rect> reserved_;
  std::vector<std::pair<glm::vec2, glm::vec2>> fences_;
};

}  // namespace dogpark::content::scenery
