#pragma once

// The trading screens show the spot order lists' own rows and header.
#include "tradehall/base/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/base/orders/EXOrderListViews.hpp"
