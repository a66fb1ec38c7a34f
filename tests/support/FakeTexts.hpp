#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "keelbase/foundation/LocalizedText.hpp"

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

}  // namespace testsupport
