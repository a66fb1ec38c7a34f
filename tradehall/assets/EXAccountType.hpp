#pragma once

// The account kinds live with the shared models, which the configuration reads too.
#include "tradehall/models/EXAccountType.hpp"
