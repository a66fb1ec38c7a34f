#pragma once

// The trading screens show the spot order lists' own rows and header.
#include "tradehall/base/kit/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
