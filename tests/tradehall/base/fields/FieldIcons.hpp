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
        // The icon sets are copied by links to their files, never to their
        // folders: the icons written below must not reach the shipped ones.
        mirror(std::filesystem::absolute(platform::Bundle::main()->bundlePath()), root, false);
        const auto day = root / "ImageBundle.bundle" / "images" / "svg" / "6.0" / "day";
        std::filesystem::create_directories(day);
        for (const auto& [name, side] : sidesByName) {
            const auto s = std::to_string(side);
            const auto file = day / (name + ".svg");
            std::filesystem::remove(file);
            std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << s << "\" height=\"" << s
                                << "\"><rect width=\"" << s << "\" height=\"" << s << "\" fill=\"#0295FD\"/></svg>";
        }
        platform::Bundle::setMainPath(root);
    }
    ~FieldIcons() { platform::Bundle::setMainPath({}); }
    FieldIcons(const FieldIcons&) = delete;
    FieldIcons& operator=(const FieldIcons&) = delete;

private:
    // Links every entry of `from` into `to`; inside the icon bundle folders
    // are made anew and only files are linked.
    static void mirror(const std::filesystem::path& from, const std::filesystem::path& to, bool inIcons) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const auto target = to / entry.path().filename();
            const bool icons = inIcons || entry.path().filename() == "ImageBundle.bundle";
            if (icons && entry.is_directory()) {
                std::filesystem::create_directories(target);
                mirror(entry.path(), target, true);
            } else {
                std::filesystem::create_symlink(entry.path(), target);
            }
        }
    }
};

}  // namespace fieldtest
