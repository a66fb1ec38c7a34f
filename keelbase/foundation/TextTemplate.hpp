#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Keelbase {

// Localised message templates. Texts here may come from downloaded language
// packs, so they are never handed to printf: one substitution routine fills
// them, and every other "%" stays as written.

// Turns the printf "s" placeholders of a localised text into object
// placeholders ("%s" -> "%@", "%1$s" -> "%1$@") and a written backslash-n
// pair into a line break.
std::string newReplaceString(std::string_view text);

// The placeholder count of a template: occurrences of "$@" when it holds
// any, otherwise occurrences of "%@".
int findPlaceholders(std::string_view templ);

// Fills "%@", "%s", "%d" and their numbered forms ("%2$@") with the argument
// texts, in order or by number. When the number of arguments differs from
// the template's placeholder count, or is zero, the template comes back
// unchanged, so a template never meets too few arguments.
std::string formatWithArguments(std::string_view templ, const std::vector<std::string>& arguments);

}  // namespace Keelbase
