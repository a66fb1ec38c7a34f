#include "tradehall/app/Tradehall.hpp"

#include <cstdio>

#include "swap/Swap.hpp"

namespace Tradehall {

int runApplication(int, char**) {
    std::printf("tradehall %s\n", Swap::version());
    return 0;
}

}  // namespace Tradehall
