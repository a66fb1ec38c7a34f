/*
 * Finds things on screen by text, placeholder or file and touches them. The two album steps work
 * as a pair: putPictureInAlbum writes a JPEG and returns its path, and pickFromTheAlbum looks for
 * that same path in the picker's grid.
 */
#include "tests/journeys/steps/ScreenSteps.hpp"

#include <algorithm>
#include <fstream>

#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/PHPickerViewController.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/services/UIImagePickerController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"

namespace journey::steps {

void tapLowest(Journey& j, const std::string& text) {
    const auto all = j.find(text);
    ASSERT_FALSE(all.empty()) << text << "\n" << j.screen();
    // Compares top edges: with a title at y 60 and a button at y 640, the button is taken.
    const auto lowest = std::max_element(
        all.begin(), all.end(), [](const Shown& a, const Shown& b) { return a.frame.minY() < b.frame.minY(); });
    j.tapAt({lowest->frame.midX(), lowest->frame.midY()});
}

void fillField(Journey& j, const std::string& placeholder, const std::string& text) {
    const auto field = j.onScreen<platform::UITextField>(
        [&](const platform::UITextField& f) { return f.placeholder() == placeholder; });
    ASSERT_TRUE(field) << placeholder << "\n" << j.screen();
    // j.type names no field, so the tap has to give this one the focus first.
    j.tap(*field);
    j.type(text);
}

std::filesystem::path putPictureInAlbum(const std::string& name, double red, double green, double blue) {
    auto image = Keelbase::getImageWithColor(platform::UIColor::colorWithRed(red, green, blue), {400, 300});
    EXPECT_TRUE(image);
    // Without an image the test has already failed, and the caller gets an empty path.
    if (!image) return {};
    const auto bytes = image->jpegData(0.9);
    const auto path = platform::photoAlbumDirectory() / name;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void pickFromTheAlbum(Journey& j, const std::filesystem::path& file) {
    const platform::PhotoGrid* grid = nullptr;
    ASSERT_TRUE(j.waitUntil(
        [&] {
            // Cleared on each poll, so that a grid found earlier is not used after its picker has
            // gone.
            grid = nullptr;
            // Presented by the screen in front, or by the navigation over it.
            const std::shared_ptr<platform::UIViewController> starts[] = {j.rootNavigation(), j.frontController()};
            for (const auto& from : starts)
                for (auto shown = from; shown && !grid; shown = shown->presentedViewController()) {
                    if (auto photos = std::dynamic_pointer_cast<platform::PHPickerViewController>(shown))
                        grid = &photos->grid;
                    else if (auto images = std::dynamic_pointer_cast<platform::UIImagePickerController>(shown))
                        grid = &images->grid;
                }
            return grid && !grid->cells.empty();
        },
        5))
        << "no album grid:\n"
        << j.screen();
    // pictures and cells are read as parallel lists: a file found at index 2 is tapped through
    // cells[2].
    const auto at = std::find(grid->pictures.begin(), grid->pictures.end(), file);
    ASSERT_NE(at, grid->pictures.end()) << file << " is not in the grid";
    j.tap(*grid->cells[static_cast<std::size_t>(at - grid->pictures.begin())]);
}

}  // namespace journey::steps
