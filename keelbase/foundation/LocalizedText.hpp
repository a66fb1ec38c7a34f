#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Keelbase {

// Where the kit and the program above it read localised texts. The program
// hands its language store in at start-up; tests hand in their own.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::string localizedString(const std::string& key) = 0;
};

// The text of `key` from the source handed in; the key itself before one is.
// Safe from any thread.
std::string localized(std::string_view key);

// Hands in the source of every localised text; returns the one it replaces.
std::shared_ptr<TextSource> setTextSource(std::shared_ptr<TextSource> source);

// Hands a source in for as long as it lives, then hands back the one it
// replaced: the program holds one for its run, a test one for its case.
class ScopedTextSource {
public:
    explicit ScopedTextSource(std::shared_ptr<TextSource> source) : previous_(setTextSource(std::move(source))) {}
    ~ScopedTextSource() { setTextSource(std::move(previous_)); }
    ScopedTextSource(const ScopedTextSource&) = delete;
    ScopedTextSource& operator=(const ScopedTextSource&) = delete;

private:
    std::shared_ptr<TextSource> previous_;
};

}  // namespace Keelbase
