#pragma once

#include <string>

#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace languagetest {

// The language store's texts as every localised text while it lives, as the
// program hands them in at start-up.
class ScopedLanguageToolsTexts {
private:
    testsupport::ScopedTexts scope_{[](const std::string& key) { return Tradehall::LanguageTools::getString(key); }};
};

}  // namespace languagetest
