#include "platform/core/AppContext.hpp"

namespace {

// Same name as a type in the context's test, but another type.
struct TwinNamed {
    double weight = 2.5;
};

}  // namespace

double appContextTwinWeight() {
    return platform::AppContext::current().get<TwinNamed>().weight;
}
