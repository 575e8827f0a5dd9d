#pragma once
// The order in which a renderer draws a frame's world items. Kept apart from the renderer
// so that the rules can be tested without a GPU.
#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

// Opaque items (shadow-only ones too when asked), grouped so that items sharing a shader,
// a texture and a mesh sit together and can be drawn as one instanced call. Groups come
// in a fixed order of their keys; items keep their list order within a group.
std::vector<uint32_t> OpaqueOrder(const DrawList& list, bool includeShadowOnly);

// Transparent items, back to front: by sorting layer, then sorting order, then distance
// along the view (far first). Items that tie keep their list order.
std::vector<uint32_t> TransparentOrder(const DrawList& list);

// Consecutive entries of an order that can share one instanced call.
bool SameBatch(const DrawItem& a, const DrawItem& b);

}  // namespace engine
