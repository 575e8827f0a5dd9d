#pragma once
// The park's route network, derived from the ground plan, and the start and goal pairs that
// the route table must hold.
//
// Links are one-way where dogs only pass one way: the arrival chain (car or ship, gate choice,
// a gate's front, its spot, the east walk), the refused dogs' turn, every facility exit and
// the station. Only the walks, the facility entries and the trucks link both ways; that keeps
// the search from wandering back through the gates.
#include <string>
#include <utility>
#include <vector>

#include "park/route/path_manager.h"

namespace dogpark::content {

// Every node, in a stable order: arrival, gates, walks, facilities, trucks, station.
std::vector<PathNode> ParkRouteNodes();

// Start and goal of every route the park walks, in the order the route table lists them.
std::vector<std::pair<std::string, std::string>> ParkRoutePairs();

}  // namespace dogpark::content
