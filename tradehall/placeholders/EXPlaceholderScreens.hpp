#pragma once

// Moved beside the shell that routes to them; this keeps code that includes
// the old place building until it moves over.
#include "tradehall/shell/placeholders/EXPlaceholderScreens.hpp"
