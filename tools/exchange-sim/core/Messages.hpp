#pragma once

#include <string>
#include <string_view>

namespace ExchangeSim {

struct Reply;
struct Request;

// The exchange's messages (a refusal's "msg", a result it names) in Chinese:
// the text itself when it has none. A message with a part of its own (an
// amount, a parameter's name) is written where it is made.
std::string_view chineseMessage(std::string_view english);
// A message in the language the request asks for.
std::string spokenMessage(const Request& request, std::string_view english);
// A refusal's envelope with its message in the language the request asks for.
void speakRefusal(const Request& request, Reply& reply);

}  // namespace ExchangeSim
