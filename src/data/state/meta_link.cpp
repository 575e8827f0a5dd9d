/*
 * Looks the link record up among the current Runtime's services.
 */
#include "data/state/meta_link.h"

#include "engine/core/runtime.h"

namespace dogpark {

MetaLink& MetaLink::Current() { return engine::Runtime::Current().Service<MetaLink>(); }

}  // namespace dogpark
