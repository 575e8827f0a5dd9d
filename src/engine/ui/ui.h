#pragma once
// The interface toolkit, all of it. Where things are:
//   rect_transform.h   RectTransform: anchors, pivot, sizes; screen and world corners
//   canvas.h           Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup
//   graphic.h          Graphic, the base of what draws; ColorFromHex
//   image.h            UiImage (simple, sliced, filled), RawImage
//   text.h             Text labels
//   mask.h             RectMask2D, Mask
//   selectable.h       the pressable base: tint, press sink, grey when off
//   button.h toggle.h slider.h scroll_rect.h      the widgets
//   layout.h layout_group.h    layout elements, rows, columns, grids, size fitters
//   event_system.h     pointer events and handler interfaces; event_trigger.h
//   shape_sprites.h    rounded rectangles, shadows, circles and rings made in code
//   widget_builders.h  plain widgets built from those shapes
//   canvas_system.h    the frame work: layout, placement, drawing, hit tests
// Lifetimes follow the scene: a widget is a component, and what it drives is referred to
// by Ref, so a destroyed part is simply skipped.
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_builders.h"
