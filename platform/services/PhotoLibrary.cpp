/*
 * Finds the pictures a person can choose from, lays them out as a grid of buttons, and takes still
 * frames from a video device. The folder lookup feeds the picture list, and the grid builder turns
 * that list into thumbnails while it runs, so building takes longer with more pictures. The camera
 * half is separate: one function finds a suitable device, the other opens it again and reads a
 * frame. Failures come back as empty paths, null images or skipped entries.
 */
#include "platform/services/PhotoLibrary.hpp"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"

namespace platform {
namespace {

// A HOME that is unset or not absolute gives an empty path, which callers treat as having no home.
std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home == '/' ? std::filesystem::path(home) : std::filesystem::path();
}

// The value of XDG_PICTURES_DIR in a user-dirs file: "$HOME/..." or an absolute path.
std::filesystem::path picturesEntry(const std::filesystem::path& file, const std::filesystem::path& home) {
    // A file that cannot be opened yields no lines, so it ends in the same empty result as a file
    // without the entry.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        // The 17 characters compared are the name with its equals sign. Lines starting with # fail
        // this test, so commented entries are passed over.
        if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) continue;
        std::string value = line.substr(start + 17);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // With a home of /home/u, the value $HOME/Pics loses its first 5 characters and becomes
        // /home/u/Pics.
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            value = home.string() + value.substr(5);
        }
        // Relative values are to be ignored.
        if (value.empty() || value.front() != '/') return {};
        // The first matching entry decides; later ones are not read.
        return value;
    }
    return {};
}

// Narrower than the picker's own extension check, which also accepts .svg.
bool isPicture(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// Appends to the list without touching what is there, so the order of calls decides which folder
// comes first.
void addNewestFirst(const std::filesystem::path& folder, std::vector<std::filesystem::path>& out) {
    if (folder.empty()) return;
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
    // The error-code overloads keep an unreadable folder from throwing; the walk just ends. The
    // increment sets the code afresh, so a failed check on one entry does not stop the rest.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !isPicture(it->path())) continue;
        found.emplace_back(it->last_write_time(ec), it->path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        // Equal times fall back to path order, which keeps the listing the same from one run to
        // the next.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (auto& [when, path] : found) out.push_back(std::move(path));
}

// A signal can interrupt the call before it completes; repeating it keeps that from looking like a
// device failure. Other errors are returned with errno intact.
int ioctlRetrying(int fd, unsigned long request, void* arg) {
    int result;
    do {
        result = ::ioctl(fd, request, arg);
    } while (result == -1 && errno == EINTR);
    return result;
}

// Owns one file descriptor and closes it on every way out of a function. Copying is disabled
// because two owners would close the same number twice. A negative value from a failed open is
// accepted and never closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool capturesVideo(const std::filesystem::path& device) {
    // Non-blocking, since this is just a query and should not wait on the device.
    Descriptor fd(::open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return false;
    v4l2_capability caps{};
    if (ioctlRetrying(fd.get(), VIDIOC_QUERYCAP, &caps) != 0) return false;
    // One piece of hardware can offer several nodes. The capabilities field describes the whole
    // device, while device_caps describes the opened node, so the latter is preferred when the
    // driver fills it in.
    const auto flags = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    // Read/write support is required because captureFrame fetches frames with plain read calls
    // rather than mapped buffers.
    return (flags & V4L2_CAP_VIDEO_CAPTURE) && (flags & V4L2_CAP_READWRITE);
}

// The grid: three pictures a row under a bar with the close button.
constexpr int kColumns = 3;
constexpr CGFloat kGap = 2;
// The close button's top is 88 - 52 = 36 and its height 44, so it ends at 80, 8 above the grid.
constexpr CGFloat kBarHeight = 88;
// The newest pictures only: each one is read whole to draw its cell.
constexpr int kMostPictures = 240;

// A picture small enough for its cell, so a large folder stays light.
std::shared_ptr<UIImage> thumbnailOf(const std::filesystem::path& file, CGFloat side) {
    auto image = UIImage::imageWithContentsOfFile(file);
    if (!image || image->isEmpty()) return nullptr;
    // Two pixels per unit of cell side. For a side of 100 the target is 200, so a 4000 x 3000
    // picture gets the ratio 0.05 and shrinks to 200 x 150. The cap of 1.0 keeps small pictures
    // from being enlarged.
    const int target = std::max(1, static_cast<int>(side * 2));
    const double ratio =
        std::min(1.0, static_cast<double>(target) / std::max(image->pixelWidth(), image->pixelHeight()));
    // A very thin picture could round down to zero: 10 pixels at ratio 0.05 give 0, raised here to
    // 1.
    const int w = std::max(1, static_cast<int>(image->pixelWidth() * ratio));
    const int h = std::max(1, static_cast<int>(image->pixelHeight() * ratio));
    auto small = image->shrunkToPixelSize(w, h);
    // If shrinking fails, the full-size image still fills the cell.
    return small ? small : image;
}

// A cross drawn for the close button: the platform's own controls carry no words.
std::shared_ptr<UIImage> closeMark() {
    return UIImage::imageWithSVGData(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)"
        R"(<path d="M5 5 L19 19 M19 5 L5 19" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round"/></svg>)",
        {24, 24}, 2);
}

// The colour sums in captureFrame can leave the byte range, and a bare cast would wrap them round
// to a wrong colour.
std::uint8_t clamp8(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

std::filesystem::path userPicturesDirectory() {
    const auto home = homeFolder();
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (!home.empty())
        config = home / ".config";
    std::filesystem::path folder =
        config.empty() ? std::filesystem::path() : picturesEntry(config / "user-dirs.dirs", home);
    // The default applies only when no usable entry was found. A configured folder that does not
    // exist gives an empty result below, not this default.
    if (folder.empty() && !home.empty()) folder = home / "Pictures";
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? folder : std::filesystem::path();
}

std::vector<std::filesystem::path> libraryPictures() {
    std::vector<std::filesystem::path> out;
    const auto album = photoAlbumDirectory();
    addNewestFirst(album, out);
    const auto pictures = userPicturesDirectory();
    std::error_code ec;
    // The pictures folder may be the album itself under another path; comparing the real folders
    // avoids listing everything twice. If the comparison fails, the folder is listed.
    if (!pictures.empty() && (album.empty() || !std::filesystem::equivalent(album, pictures, ec)))
        addNewestFirst(pictures, out);
    return out;
}

std::optional<std::filesystem::path> videoCaptureDevice() {
    for (int n = 0; n < 64; ++n) {
        const std::filesystem::path device = "/dev/video" + std::to_string(n);
        std::error_code ec;
        // Device numbers can have gaps, so a missing one is skipped rather than ending the search.
        if (!std::filesystem::exists(device, ec)) continue;
        if (capturesVideo(device)) return device;
    }
    return std::nullopt;
}

std::shared_ptr<UIImage> captureFrame(const std::filesystem::path& device) {
    // Opened in blocking mode, unlike the query above, so that a read waits until a frame is
    // ready.
    Descriptor fd(::open(device.c_str(), O_RDWR | O_CLOEXEC));
    if (fd.get() < 0) return nullptr;
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = 1280;
    format.fmt.pix.height = 720;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    // A driver may succeed yet change the request to what it supports. The pixel format is
    // therefore checked again, and the size is taken from the returned structure, not from the
    // 1280 x 720 asked for.
    if (ioctlRetrying(fd.get(), VIDIOC_S_FMT, &format) != 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV)
        return nullptr;
    const int width = static_cast<int>(format.fmt.pix.width);
    const int height = static_cast<int>(format.fmt.pix.height);
    // Rows can be padded, so the driver's row length is used, but never less than the 2 bytes a
    // pixel needs.
    const std::size_t line = std::max<std::size_t>(format.fmt.pix.bytesperline, static_cast<std::size_t>(width) * 2);
    // Bounds the size before any buffer is allocated from it.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
    std::vector<std::uint8_t> frame(std::max<std::size_t>(format.fmt.pix.sizeimage, line * height));
    // The first frames of a camera often come dark while it settles.
    ssize_t got = -1;
    // Each read overwrites the previous frame, so the fourth one is kept; a failure in any of them
    // gives up.
    for (int attempt = 0; attempt < 4; ++attempt) {
        do {
            got = ::read(fd.get(), frame.data(), frame.size());
        } while (got == -1 && errno == EINTR);
        if (got < 0) return nullptr;
    }
    // A short frame would leave the last rows unfilled, so it is refused.
    if (static_cast<std::size_t>(got) < line * height) return nullptr;
    CGBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.stride = width * 4;
    bitmap.format = CGBitmapFormat::rgb24;
    bitmap.data.resize(static_cast<std::size_t>(bitmap.stride) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = frame.data() + line * y;
        std::uint8_t* out = bitmap.data.data() + static_cast<std::size_t>(bitmap.stride) * y;
        for (int x = 0; x < width; ++x) {
            // Four bytes hold two pixels: luma, u, luma, v. The pair shares its colour, hence the
            // rounding down to an even x. For x = 3 the luma is byte 6, u is byte 5 and v is byte
            // 7.
            const int luma = in[x * 2] - 16;
            const int u = in[(x & ~1) * 2 + 1] - 128;
            const int v = in[(x & ~1) * 2 + 3] - 128;
            // Fixed-point conversion scaled by 256; adding 128 before the shift rounds. With
            // neutral colour, luma 235 gives (298 * 219 + 128) >> 8 = 255 and luma 16 gives 0.
            const int c = 298 * luma;
            // Stored as the native 32-bit word: blue, green, red, unused.
            out[x * 4 + 0] = clamp8((c + 516 * u + 128) >> 8);
            out[x * 4 + 1] = clamp8((c - 100 * u - 208 * v + 128) >> 8);
            out[x * 4 + 2] = clamp8((c + 409 * v + 128) >> 8);
            out[x * 4 + 3] = 0xff;
        }
    }
    return UIImage::imageWithBitmap(std::move(bitmap));
}

PhotoGrid PhotoGrid::build(const std::shared_ptr<UIView>& root,
                           std::function<void(const std::filesystem::path& picked)> onPick,
                           std::function<void()> onClose) {
    PhotoGrid grid;
    const auto bounds = UIScreen::mainScreen().bounds();
    root->setBackgroundColor(UIColor::blackColor());
    grid.closeButton = UIButton::create({8, kBarHeight - 52, 44, 44});
    grid.closeButton->setImage(closeMark(), UIControlStateNormal);
    grid.closeButton->addTarget(
        [onClose](UIControl&, const UIEvent*) {
            if (onClose) onClose();
        },
        UIControlEventTouchUpInside);
    root->addSubview(grid.closeButton);

    auto scroll = UIScrollView::create({0, kBarHeight, bounds.size.width, bounds.size.height - kBarHeight});
    scroll->setBackgroundColor(UIColor::blackColor());
    root->addSubview(scroll);
    // Two gaps separate three columns: a width of 364 leaves (364 - 4) / 3 = 120 for a cell.
    const CGFloat side = (bounds.size.width - kGap * (kColumns - 1)) / kColumns;
    int shown = 0;
    for (const auto& file : libraryPictures()) {
        if (shown == kMostPictures) break;
        auto thumbnail = thumbnailOf(file, side);
        // Unreadable pictures do not advance the count, so they leave no hole in the grid and do
        // not use up the limit.
        if (!thumbnail) continue;
        // With a side of 120, the picture at index 4 lands in column 1 of row 1, at x = 122 and y
        // = 122.
        const CGFloat x = (shown % kColumns) * (side + kGap);
        const CGFloat y = (shown / kColumns) * (side + kGap);
        auto cell = UIButton::create({x, y, side, side});
        // The fill mode below lets a picture that is not square overflow its cell; clipping keeps
        // it off its neighbours.
        cell->setClipsToBounds(true);
        cell->setImage(thumbnail, UIControlStateNormal);
        cell->imageView()->setContentMode(UIViewContentMode::scaleAspectFill);
        cell->addTarget(
            [onPick, file](UIControl&, const UIEvent*) {
                if (onPick) onPick(file);
            },
            UIControlEventTouchUpInside);
        scroll->addSubview(cell);
        // Both lists grow together, so an index means the same picture in each.
        grid.pictures.push_back(file);
        grid.cells.push_back(cell);
        ++shown;
    }
    // Rounds up so a partly filled last row can be scrolled to: 7 pictures give 9 / 3 = 3 rows,
    // and none give 0.
    const int rows = (shown + kColumns - 1) / kColumns;
    scroll->setContentSize({bounds.size.width, rows * (side + kGap)});
    return grid;
}

}  // namespace platform
