#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/foundation/URL.hpp"

namespace Keelbase {

// The query of a URL as a dictionary: names and values percent-decoded, "+"
// kept. A later item with a value replaces an earlier one of the same name;
// an item without "=" removes the name. Nothing when the URL has no query.
std::optional<std::map<std::string, std::string>> queryMap(const platform::URL& url);

}  // namespace Keelbase
