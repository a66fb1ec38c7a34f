#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A 128-bit identifier; its text form is the platform's: upper-case hex
// in 8-4-4-4-12 groups ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").
class UUID {
public:
    // A random (version 4) identifier from the system's secure generator.
    static UUID random();
    // Reads either case; nothing unless exactly the 8-4-4-4-12 form.
    static std::optional<UUID> parse(std::string_view text);

    std::string uuidString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    bool operator==(const UUID&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace platform
