// What nearly every component needs.
#pragma once

#include <fmt/core.h>

#include <deque>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/content/describe.h"
#include "engine/content/event_list.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/signal.h"
#include "engine/scene/single.h"
#include "engine/scene/time.h"
