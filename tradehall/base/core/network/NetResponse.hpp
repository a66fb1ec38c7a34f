#pragma once

#include "keelbase/net/ApiRequest.hpp"

namespace Tradehall {

// One HTTP reply as the request layer hands it on: every status, 4xx and 5xx
// included, is a reply; only transport failures are errors.
using NetResponse = Keelbase::ApiReply;

}  // namespace Tradehall
