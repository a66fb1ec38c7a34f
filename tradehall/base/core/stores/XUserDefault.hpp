#pragma once

// The settings wrapper lives below the network layer now; this keeps code
// that includes it from the stores building.
#include "tradehall/base/core/settings/XUserDefault.hpp"
