#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/foundation/Bundle.hpp"
#include "tests/support/TestSupport.hpp"

namespace fieldtest {

// The program's resources plus an icon bundle of square vector icons, each
// of its own size, so a test can tell from an image's size which icon it is.
class FieldIcons {
public:
    explicit FieldIcons(const std::map<std::string, int>& sidesByName) {
        const auto root = testsupport::makeTempDir("field-icons");
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::absolute(platform::Bundle::main()->bundlePath())))
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), root / entry.path().filename());
        const auto day = root / "ImageBundle.bundle" / "images" / "svg" / "6.0" / "day";
        std::filesystem::create_directories(day);
        for (const auto& [name, side] : sidesByName) {
            const auto s = std::to_string(side);
            std::ofstream(day / (name + ".svg"))
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << s << "\" height=\"" << s
                << "\"><rect width=\"" << s << "\" height=\"" << s << "\" fill=\"#0295FD\"/></svg>";
        }
        platform::Bundle::setMainPath(root);
    }
    ~FieldIcons() { platform::Bundle::setMainPath({}); }
    FieldIcons(const FieldIcons&) = delete;
    FieldIcons& operator=(const FieldIcons&) = delete;
};

}  // namespace fieldtest
