#pragma once

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Json.hpp"

namespace testsupport {

// Localised texts a test chooses, from a function of the key.
class FunctionTexts final : public Keelbase::TextSource {
public:
    explicit FunctionTexts(std::function<std::string(const std::string&)> lookup) : lookup_(std::move(lookup)) {}
    std::string localizedString(const std::string& key) override { return lookup_(key); }

private:
    std::function<std::string(const std::string&)> lookup_;
};

// Hands `lookup` in as the source of every localised text while it lives.
class ScopedTexts {
public:
    explicit ScopedTexts(std::function<std::string(const std::string&)> lookup)
        : scope_(std::make_shared<FunctionTexts>(std::move(lookup))) {}

private:
    Keelbase::ScopedTextSource scope_;
};

// Answers every key with itself, as the kit does before a source is handed in.
class ScopedKeyTexts {
private:
    ScopedTexts scope_{[](const std::string& key) { return key; }};
};

// With TRADEHALL_DOCS_PICTURES=1, the shipped English texts while it lives,
// so the README's pictures read as the program does; nothing otherwise.
inline std::unique_ptr<ScopedTexts> docsTexts() {
    const char* docs = std::getenv("TRADEHALL_DOCS_PICTURES");
    if (!docs || std::string(docs) != "1") return nullptr;
    std::ifstream in(*platform::Bundle::main()->localization("en")->path("Localizable", "json"));
    std::stringstream text;
    text << in.rdbuf();
    auto table = *platform::json::parse(text.str())->object();
    return std::make_unique<ScopedTexts>([table](const std::string& key) {
        const auto* found = table.find(key);
        return found && found->string() ? std::string(*found->string()) : key;
    });
}

}  // namespace testsupport
