#pragma once

#include <any>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The in-process general pasteboard: what one part copies another pastes.
class UIPasteboard {
public:
    static UIPasteboard& general();

    std::optional<std::string> string() const;
    void setString(std::string text);
    std::vector<std::string> strings() const;
    void setStrings(std::vector<std::string> texts);
    bool hasStrings() const;

    // Images travel as the platform's image objects (shared pointers).
    std::any image() const;
    void setImage(std::any image);
    bool hasImages() const;

    // Grows with every change, as the platform's change count.
    long changeCount() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> strings_;
    std::any image_;
    long changeCount_ = 0;
};

}  // namespace platform
