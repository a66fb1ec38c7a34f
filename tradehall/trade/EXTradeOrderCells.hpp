#pragma once

// The trading screens show the spot order lists' own rows and header.
#include "tradehall/orders/EXCurrentEntrustTC.hpp"
#include "tradehall/orders/EXOrderListViews.hpp"
