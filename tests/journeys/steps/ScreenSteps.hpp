#pragma once

#include <filesystem>
#include <string>

#include "tests/journeys/Journey.hpp"

// Touches shared by the journeys of every area.
namespace journey::steps {

// The lowest shown text `text`: a screen's button under a title of the same words.
void tapLowest(Journey& j, const std::string& text);
// Types into the field whose placeholder is `placeholder`, where a row's title may read the same.
void fillField(Journey& j, const std::string& placeholder, const std::string& text);

// A phone-sized JPEG picture of one colour saved in the program's album,
// where the library's grid shows it first; its file.
std::filesystem::path putPictureInAlbum(const std::string& name, double red, double green, double blue);
// The library's grid in front: taps the picture of `file`.
void pickFromTheAlbum(Journey& j, const std::filesystem::path& file);

}  // namespace journey::steps
