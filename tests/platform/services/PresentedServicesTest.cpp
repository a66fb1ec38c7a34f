#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/PHPickerViewController.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/services/PhotoLibrary.hpp"
#include "platform/services/SupportChat.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/services/UIImagePickerController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;

namespace {

using testsupport::kWait;

// The pictures are all plain red, so size is what tells them apart; later checks recognise a file
// by its width.
std::shared_ptr<UIImage> solidImage(CGSize size) {
    return UIImage::imageWithColor(UIColor::colorWithRed(1, 0, 0), size);
}

std::filesystem::path writePng(const std::filesystem::path& dir, const std::string& name, CGSize size) {
    const auto png = solidImage(size)->pngData();
    const auto path = dir / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed out.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return path;
}

class PresentedServices : public testing::Test {
protected:
    void SetUp() override {
        DeviceStandIns::reset();
        dir = testsupport::makeTempDir("presented-services");
        // Has to come before a test saves or lists pictures, so that the album lives in this
        // test's own directory and numbering starts from an empty folder.
        Folders::setDataDirectory(dir / "data");
        window = UIWindow::create({0, 0, 375, 812});
        root = UIViewController::create();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // Lets work queued by showing the window run now, so it does not mix with what the test
        // does.
        RunLoop::runPending();
    }
    void TearDown() override {
        // The folder setting is global and would otherwise go on pointing into this test's
        // temporary directory.
        Folders::setDataDirectory({});
        DeviceStandIns::reset();
    }
    DeviceStandIns& standIns() { return DeviceStandIns::shared(); }
    // Presents and lets the stand-in answer; the clock covers the transitions.
    void present(const std::shared_ptr<UIViewController>& controller) {
        root->presentViewController(controller, true);
        RunLoop::advance(1);
    }

    std::filesystem::path dir;
    // The fixture shares ownership of the window and the root, so both last through every
    // presentation in the test body.
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
};

}  // namespace

// --- Share sheet ---

TEST_F(PresentedServices, ShareSheetRecordsItemsAndFinishesAsTheUserChose) {
    // The chosen and completes fields script the person's answer; reported and completed are what
    // the handler must receive. They differ in the print row: print is chosen and would complete,
    // but it is excluded, so the handler gets no type and false.
    struct Row {
        std::optional<std::string> chosen;
        bool completes;
        std::vector<std::string> excluded;
        std::optional<std::string> reported;
        bool completed;
    };
    const std::vector<Row> rows = {
        {"copyToPasteboard", true, {}, "copyToPasteboard", true},
        {std::nullopt, true, {}, std::nullopt, false},                  // closed without choosing
        {"mail", false, {}, "mail", false},                             // chose, then backed out
        {"print", true, {UIActivityType::print}, std::nullopt, false},  // an excluded choice is not on offer
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The list of recorded shares grows with each presentation, and the check for exactly one
        // below needs it emptied per row.
        DeviceStandIns::reset();
        standIns().shareAnswer = DeviceStandIns::ShareAnswer{rows[i].chosen, rows[i].completes};
        auto image = solidImage({4, 4});
        auto sheet = UIActivityViewController::create({UIActivityItem::makeText("Red packet"),
                                                       UIActivityItem::makeURL("https://ex.test/r/1"),
                                                       UIActivityItem::makeImage(image)});
        sheet->excludedActivityTypes = rows[i].excluded;
        int calls = 0;
        std::optional<std::string> type;
        // Begins as the opposite of the expected value, so the check cannot pass on a handler that
        // was not called.
        bool completed = !rows[i].completed;
        sheet->completionWithItemsHandler = [&](const std::optional<std::string>& t, bool c) {
            ++calls;
            type = t;
            completed = c;
        };
        present(sheet);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(type, rows[i].reported);
        EXPECT_EQ(completed, rows[i].completed);
        EXPECT_EQ(root->presentedViewController(), nullptr);  // the sheet went away
        // The share is recorded however the sheet ended, also when it was closed without a choice.
        ASSERT_EQ(standIns().shares.size(), 1u);
        const auto& share = standIns().shares[0];
        EXPECT_EQ(share.texts, std::vector<std::string>{"Red packet"});
        EXPECT_EQ(share.urls, std::vector<std::string>{"https://ex.test/r/1"});
        ASSERT_EQ(share.images.size(), 1u);
        // Compares pointers: the record must hold the very image that was offered, not a copy of
        // equal size.
        EXPECT_EQ(share.images[0], image);
        EXPECT_EQ(share.excludedActivityTypes, rows[i].excluded);
    }
}

// The sheet a person sees when nothing scripts an answer: the picture and
// one button per thing on offer; it stays until one is tapped, and finishes
// with what the button did.
TEST_F(PresentedServices, ShareSheetWaitsForATouchAndDoesWhatItsButtonSays) {
    const auto image = solidImage({40, 60});
    struct Row {
        const char* name;
        std::vector<UIActivityItem> items;
        std::vector<std::string> excluded;
        // Follows from the items: a picture offers save, text or a link offers copy. Text with a
        // picture would offer both, but in the "copy excluded" row the exclusion takes copy away
        // and leaves save.
        bool save, copy;    // on offer
        const char* press;  // "save", "copy", "close", "beside" or "escape"
        std::optional<std::string> reported;
        bool completed;
    };
    const std::vector<Row> rows = {
        {"picture saved", {UIActivityItem::makeImage(image)}, {}, true, false, "save", "saveToCameraRoll", true},
        {"link copied",
         {UIActivityItem::makeText("Red packet"), UIActivityItem::makeURL("https://ex.test/r/1")},
         {},
         false,
         true,
         "copy",
         "copyToPasteboard",
         true},
        {"copy excluded",
         {UIActivityItem::makeText("Red packet"), UIActivityItem::makeImage(image)},
         {UIActivityType::copyToPasteboard},
         true,
         false,
         "close",
         std::nullopt,
         false},
        {"tapped beside", {UIActivityItem::makeImage(image)}, {}, true, false, "beside", std::nullopt, false},
        {"escape", {UIActivityItem::makeImage(image)}, {}, true, false, "escape", std::nullopt, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DeviceStandIns::reset();
        // The general pasteboard is shared by all rows. Emptying it keeps the two strings of the
        // "link copied" row from reaching the later rows, which expect no strings at all.
        UIPasteboard::general().clear();
        auto sheet = UIActivityViewController::create(row.items);
        sheet->excludedActivityTypes = row.excluded;
        int calls = 0;
        std::optional<std::string> type;
        bool completed = !row.completed;
        sheet->completionWithItemsHandler = [&](const std::optional<std::string>& t, bool c) {
            ++calls;
            type = t;
            completed = c;
        };
        present(sheet);
        // Five more seconds on top of the one in present(), to show that no timer closes the
        // sheet.
        RunLoop::advance(5);
        ASSERT_EQ(root->presentedViewController(), sheet) << "it waits for the person";
        EXPECT_EQ(calls, 0);
        // Already recorded at this point, before any button has been pressed.
        EXPECT_EQ(standIns().shares.size(), 1u);
        EXPECT_EQ(sheet->saveButton != nullptr, row.save);
        EXPECT_EQ(sheet->copyButton != nullptr, row.copy);
        // An assertion that stops the test, because the button may be pressed through this pointer
        // below.
        ASSERT_TRUE(sheet->closeButton);
        const bool picture = std::any_of(row.items.begin(), row.items.end(),
                                         [](const UIActivityItem& item) { return item.image != nullptr; });
        EXPECT_EQ(sheet->preview != nullptr, picture);
        const std::string press = row.press;
        if (press == "save") sheet->saveButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
        if (press == "copy") sheet->copyButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
        if (press == "close") sheet->closeButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
        // The button behind the sheet is the first subview, and a touch beside the sheet lands on
        // it. This step depends on it staying first in that order and on it being a UIButton.
        if (press == "beside")
            std::dynamic_pointer_cast<UIButton>(sheet->view()->subviews().front())
                ->sendActionsForControlEvents(UIControlEventTouchUpInside);
        if (press == "escape") {
            EXPECT_TRUE(window->performEscape());
        }
        // Gives the dismissal time to finish; the handler and the root's presented controller are
        // checked only after it.
        RunLoop::advance(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(type, row.reported);
        EXPECT_EQ(completed, row.completed);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        // The reset at the top of the row makes this a count for one row: one photo after "save",
        // none after any other press.
        EXPECT_EQ(standIns().savedPhotos.size(), press == "save" ? 1u : 0u);
        // One press copies every text and link, in the order the items were given.
        if (press == "copy")
            EXPECT_EQ(UIPasteboard::general().strings(),
                      (std::vector<std::string>{"Red packet", "https://ex.test/r/1"}));
        else
            EXPECT_FALSE(UIPasteboard::general().hasStrings());
    }
}

// --- Album ---

TEST_F(PresentedServices, SavingToTheAlbumWritesNumberedPngsOnlyWithPhotoAccess) {
    // The status field is the access held beforehand, grant the answer a prompt would give. The
    // grant counts only while the status is NotDetermined: the Denied and Restricted rows carry an
    // Authorized grant and still fail.
    struct Row {
        AuthorizationStatus status;
        AuthorizationStatus grant;
        bool saved;
    };
    const std::vector<Row> rows = {
        {AuthorizationStatus::Authorized, AuthorizationStatus::Authorized, true},
        {AuthorizationStatus::Limited, AuthorizationStatus::Authorized, true},
        {AuthorizationStatus::NotDetermined, AuthorizationStatus::Authorized, true},  // asks first
        {AuthorizationStatus::NotDetermined, AuthorizationStatus::Denied, false},
        {AuthorizationStatus::Denied, AuthorizationStatus::Authorized, false},
        {AuthorizationStatus::Restricted, AuthorizationStatus::Authorized, false},
    };
    // Counts over all rows on purpose: the reset empties savedPhotos but leaves the files in the
    // album.
    std::size_t files = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        DeviceStandIns::reset();
        standIns().photos = rows[i].status;
        standIns().photosGrant = rows[i].grant;
        int calls = 0;
        std::optional<PhotoAlbumError> error;
        UIImageWriteToSavedPhotosAlbum(solidImage({3, 2}), [&](const std::optional<PhotoAlbumError>& e) {
            ++calls;
            error = e;
        });
        EXPECT_EQ(calls, 0);  // never inline
        RunLoop::runPending();
        EXPECT_EQ(calls, 1);
        if (rows[i].saved) {
            EXPECT_FALSE(error);
            ++files;
            ASSERT_EQ(standIns().savedPhotos.size(), 1u);
            const auto path = standIns().savedPhotos[0];
            EXPECT_EQ(path.parent_path(), photoAlbumDirectory());
            // The three saving rows come first and give IMG_1.png, IMG_2.png and IMG_3.png, so the
            // number continues from the files already there.
            EXPECT_EQ(path.filename(), "IMG_" + std::to_string(files) + ".png");  // earlier photos stay
            // Reading the file back shows that a whole picture was written and not just a name
            // reserved.
            auto back = UIImage::imageWithContentsOfFile(path);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->size().width, 3);
        } else {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code, PhotoAlbumError::Code::accessDenied);
            EXPECT_TRUE(standIns().savedPhotos.empty());
        }
    }
    // Counts what is really in the folder, so a refused save that still left a file behind would
    // show: six rows, three files.
    std::size_t onDisk = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(photoAlbumDirectory())) ++onDisk;
    EXPECT_EQ(onDisk, files);
}

TEST_F(PresentedServices, SavingNoImageFailsWithoutWriting) {
    std::optional<PhotoAlbumError> error;
    // A missing image is reported through the same completion and with its own code, not as a
    // refusal of access.
    UIImageWriteToSavedPhotosAlbum(nullptr, [&](const std::optional<PhotoAlbumError>& e) { error = e; });
    RunLoop::runPending();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, PhotoAlbumError::Code::noImage);
}

// --- Legacy picker ---

namespace {

// Keeps a list and a counter instead of flags, so a test can see a second call, or a pick and a
// cancel for the same presentation.
struct PickerDelegate : UIImagePickerControllerDelegate {
    std::vector<UIImagePickerInfo> picked;
    int cancels = 0;
    void imagePickerControllerDidFinishPickingMedia(UIImagePickerController&, const UIImagePickerInfo& info) override {
        picked.push_back(info);
    }
    void imagePickerControllerDidCancel(UIImagePickerController&) override { ++cancels; }
};

}  // namespace

TEST_F(PresentedServices, ImagePickerHandsOverTheFileOfItsSourceWithTheEditedCrop) {
    // The three widths 8, 5 and 2 differ, so the width of a picked image reveals which file it
    // came from.
    const auto library = writePng(dir, "library.png", {8, 6});
    const auto camera = writePng(dir, "camera.png", {5, 5});
    const auto crop = writePng(dir, "crop.png", {2, 2});
    const auto notAnImage = dir / "notes.txt";
    std::ofstream(notAnImage) << "hello";
    using Source = UIImagePickerController::SourceType;
    // An edited image needs allowsEditing: the first row has a crop file but no editing, so it
    // reports none. With editing on, the width is 2 from the crop, or 8 from the original when the
    // crop path is empty.
    struct Row {
        Source source;
        bool editing;
        std::filesystem::path libraryFile, cameraFile, editedFile;
        bool cameraAvailable;
        double originalWidth;  // 0: the user cancels
        double editedWidth;    // 0: no edited image
    };
    const std::vector<Row> rows = {
        {Source::photoLibrary, false, library, camera, crop, true, 8, 0},
        {Source::photoLibrary, true, library, camera, crop, true, 8, 2},
        {Source::photoLibrary, true, library, camera, {}, true, 8, 8},  // no crop: the original
        {Source::camera, false, library, camera, {}, true, 5, 0},
        {Source::camera, false, library, camera, {}, false, 0, 0},  // no camera on this device
        {Source::photoLibrary, false, notAnImage, camera, {}, true, 0, 0},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        DeviceStandIns::reset();
        standIns().libraryImage = rows[i].libraryFile;
        standIns().cameraImage = rows[i].cameraFile;
        standIns().editedImage = rows[i].editedFile;
        standIns().cameraAvailable = rows[i].cameraAvailable;
        // The flag outranks the file: in the fifth row a camera picture is set, yet the camera
        // counts as unavailable.
        EXPECT_EQ(UIImagePickerController::isSourceTypeAvailable(Source::camera), rows[i].cameraAvailable);
        // The picker does not keep its delegate alive, so this pointer has to last until the
        // answer has arrived.
        auto delegate = std::make_shared<PickerDelegate>();
        auto picker = UIImagePickerController::create();
        picker->sourceType = rows[i].source;
        picker->allowsEditing = rows[i].editing;
        picker->delegate = delegate;
        present(picker);
        // Zero can stand for a cancel because no test picture has that width. A file that is not
        // an image ends here too, as one cancel and no pick.
        if (rows[i].originalWidth == 0) {
            EXPECT_EQ(delegate->cancels, 1);
            EXPECT_TRUE(delegate->picked.empty());
        } else {
            EXPECT_EQ(delegate->cancels, 0);
            ASSERT_EQ(delegate->picked.size(), 1u);
            const auto& info = delegate->picked[0];
            ASSERT_TRUE(info.originalImage);
            EXPECT_EQ(info.originalImage->size().width, rows[i].originalWidth);
            if (rows[i].editedWidth == 0) {
                EXPECT_FALSE(info.editedImage);
            } else {
                ASSERT_TRUE(info.editedImage);
                EXPECT_EQ(info.editedImage->size().width, rows[i].editedWidth);
            }
        }
        // The caller dismisses, as on the phone.
        EXPECT_EQ(root->presentedViewController(), picker);
        // The picker has to be gone before the next row presents on the same root.
        root->dismissViewControllerAnimated(false);
        RunLoop::runPending();
    }
    // One and not six, since the count restarts with the reset in every row.
    EXPECT_EQ(standIns().pickerPresentations, 1);
}

TEST_F(PresentedServices, ImagePickerWhoseDelegateIsGoneTellsNobody) {
    standIns().libraryImage = writePng(dir, "library.png", {8, 6});
    auto picker = UIImagePickerController::create();
    {
        // The only owner of the delegate, so the object is destroyed at the end of this block,
        // before the picker is presented.
        auto delegate = std::make_shared<PickerDelegate>();
        picker->delegate = delegate;
    }
    present(picker);  // must not crash on the expired delegate
    // Shows that the picker really was presented and got as far as it does with a delegate.
    EXPECT_EQ(standIns().pickerPresentations, 1);
}

// --- Photo picker ---

namespace {

struct PhotoDelegate : PHPickerViewControllerDelegate {
    // One entry per call. A cancel is also a call, with an empty list, so no entry and an empty
    // entry mean different things.
    std::vector<std::vector<PHPickerResult>> calls;
    bool onMain = false;
    void pickerDidFinishPicking(PHPickerViewController&, const std::vector<PHPickerResult>& results) override {
        onMain = DispatchQueue::isMainThread();
        calls.push_back(results);
    }
};

}  // namespace

TEST_F(PresentedServices, PhotoPickerLoadsTheChosenImageOffTheMainThread) {
    standIns().libraryImage = writePng(dir, "library.png", {7, 3});
    auto delegate = std::make_shared<PhotoDelegate>();
    auto picker = PHPickerViewController::create({PHPickerConfiguration::Filter::images, 1});
    picker->delegate = delegate;
    present(picker);
    ASSERT_EQ(delegate->calls.size(), 1u);
    EXPECT_TRUE(delegate->onMain);
    ASSERT_EQ(delegate->calls[0].size(), 1u);
    const auto provider = delegate->calls[0][0].itemProvider;
    ASSERT_TRUE(provider);
    EXPECT_TRUE(provider->canLoadImage());

    // The load callback runs on another thread while this one polls, so the four results below are
    // read and written under this lock.
    std::mutex mutex;
    std::shared_ptr<UIImage> image;
    std::optional<std::string> error;
    bool loaded = false;
    // Starts true so that the check for false passes only if the callback has run and set it.
    bool loadedOnMain = true;
    provider->loadImage([&](std::shared_ptr<UIImage> i, std::optional<std::string> e) {
        std::lock_guard lock(mutex);
        image = std::move(i);
        error = std::move(e);
        loadedOnMain = DispatchQueue::isMainThread();
        // Set under the same lock as the results, so whoever sees it true also sees the image and
        // the error.
        loaded = true;
    });
    // Keeps the run loop turning while it waits, for kWait at most. The lock is taken only inside
    // the condition and freed between polls, so the loader can get in to store its result.
    ASSERT_TRUE(RunLoop::runUntil(
        [&] {
            std::lock_guard lock(mutex);
            return loaded;
        },
        kWait));
    std::lock_guard lock(mutex);
    EXPECT_FALSE(loadedOnMain);  // callers must move to main themselves
    ASSERT_TRUE(image);
    EXPECT_FALSE(error);
    EXPECT_EQ(image->size().width, 7);
}

TEST_F(PresentedServices, PhotoPickerCancelsWithNoResultsAndFailsToLoadANonImage) {
    struct Row {
        std::string file;  // "": the grid, closed
        PHPickerConfiguration::Filter filter;
        // The number of results in the single delegate call. The text file gives 0 under the
        // images filter and 1 under any, and that one result must then fail to load as an image.
        std::size_t results;
    };
    const auto text = dir / "notes.txt";
    std::ofstream(text) << "hello";
    const std::vector<Row> rows = {
        {"", PHPickerConfiguration::Filter::images, 0},
        {text.string(), PHPickerConfiguration::Filter::images, 0},  // only images are offered
        {text.string(), PHPickerConfiguration::Filter::any, 1},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Every row overwrites this setting, so no reset is needed between them. The empty string
        // clears the scripted file and brings up the grid.
        standIns().libraryImage = rows[i].file;
        auto delegate = std::make_shared<PhotoDelegate>();
        auto picker = PHPickerViewController::create({rows[i].filter, 1});
        picker->delegate = delegate;
        present(picker);
        // Only the grid waits for a touch; with a file scripted, the answer has already come
        // during present().
        if (rows[i].file.empty()) {
            ASSERT_TRUE(picker->grid.closeButton);
            picker->grid.closeButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
            RunLoop::runPending();
        }
        ASSERT_EQ(delegate->calls.size(), 1u);
        EXPECT_EQ(delegate->calls[0].size(), rows[i].results);
        if (rows[i].results == 1) {
            const auto provider = delegate->calls[0][0].itemProvider;
            EXPECT_FALSE(provider->canLoadImage());
            // The callback may run off the main thread, hence atomics. It stores failed before
            // done, so once done is seen the value of failed is final.
            std::atomic<bool> done = false;
            std::atomic<bool> failed = false;
            provider->loadImage([&](std::shared_ptr<UIImage> image, std::optional<std::string> error) {
                // A failure must show on both sides: no image, and an error text to explain it.
                failed = !image && error.has_value();
                done = true;
            });
            ASSERT_TRUE(RunLoop::runUntil([&] { return done.load(); }, kWait));
            EXPECT_TRUE(failed);
        }
        root->dismissViewControllerAnimated(false);
        RunLoop::runPending();
    }
}

namespace {

// A key is the base64 form of a JSON text; the rows vary only that text.
std::string chatKey(const std::string& json) {
    return platform::base64::encode(json);
}

}  // namespace

// The chat service comes up only from a key naming its https settings, and
// answers its completion on the main queue; before that it has no instance.
TEST(SupportChat, InitialisesFromAKeyNamingHttpsSettingsOnly) {
    struct Row {
        std::string key;
        bool works;
    };
    // Each row gets one step further: not base64, then JSON that is no object, then an object with
    // an http address, then https. The working key comes last because instance() must still be
    // null after the others and is used after the loop.
    const std::vector<Row> rows = {
        {"not base64 at all!", false},
        {chatKey("[1, 2]"), false},
        {chatKey(R"({"settings_url": "http://chat.example.test/s.json"})"), false},
        {chatKey(R"({"settings_url": "https://chat.example.test/s.json"})"), true},
    };
    for (const auto& row : rows) {
        // The outer optional tells whether the completion has run, the inner one whether it
        // carried an error. An answer that holds an empty inner value is therefore success.
        std::optional<std::optional<platform::SupportChatError>> answer;
        platform::SupportChat::initialize(row.key, {}, [&](const auto& error) { answer = error; });
        EXPECT_FALSE(answer) << "never inline";
        platform::RunLoop::runPending();
        ASSERT_TRUE(answer) << row.key;
        EXPECT_EQ(!answer->has_value(), row.works) << row.key;
        EXPECT_EQ(platform::SupportChat::instance() != nullptr, row.works) << row.key;
    }
    // Failed attempts count as well, so four rows give four. Nothing here resets the counter, so
    // the number holds only while these are the first calls in the process.
    EXPECT_EQ(platform::SupportChat::initializationCount(), 4);
    auto messaging = platform::SupportChat::instance()->messaging();
    ASSERT_TRUE(messaging);
    EXPECT_EQ(messaging->settingsUrl(), "https://chat.example.test/s.json");
    EXPECT_NE(messaging->messagingViewController(), messaging->messagingViewController()) << "a screen per opening";
}

namespace {

// An environment variable set for one test and put back after it.
class EnvironmentValue {
public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; the
    // callers pass string literals.
    EnvironmentValue(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive a change to the environment.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentValue() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty if the variable did not exist, which is not the same as an empty value: the destructor
    // then removes the variable instead of setting it to "".
    std::optional<std::string> old_;
};

}  // namespace

// The user's pictures folder as the user-dirs file names it: under the home,
// absolute, or else the home's "Pictures"; a relative value is ignored.
TEST_F(PresentedServices, ThePicturesFolderIsTheOneTheUserDirsFileNames) {
    const auto home = dir / "home";
    const auto config = dir / "config";
    // Every candidate folder exists, so a row's result is decided by the text of the file and not
    // by which folders happen to be there.
    for (const auto& folder : {home / "Bilder", home / "Pictures", dir / "elsewhere", config})
        std::filesystem::create_directories(folder);
    // Both variables point into the test's directory, so the real user's home and settings play no
    // part. They return to their old values when the test ends.
    EnvironmentValue homeValue("HOME", home.string());
    EnvironmentValue configValue("XDG_CONFIG_HOME", config.string());
    const struct {
        const char* file;
        std::filesystem::path expected;
    } rows[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"# comment\nXDG_PICTURES_DIR=\"ELSEWHERE\"\n", dir / "elsewhere"},
        {"XDG_PICTURES_DIR=\"Bilder\"\n", home / "Pictures"},
        {"", home / "Pictures"},
    };
    for (const auto& row : rows) {
        std::string text = row.file;
        // The temporary path is known only at run time, so the row carries the nine-letter word
        // ELSEWHERE and the absolute path is put in its place here.
        if (const auto at = text.find("ELSEWHERE"); at != std::string::npos)
            text.replace(at, 9, (dir / "elsewhere").string());
        // Opening the file truncates it, so no line of an earlier row remains, and the temporary
        // stream closes it before the lookup reads it.
        std::ofstream(config / "user-dirs.dirs") << text;
        EXPECT_EQ(userPicturesDirectory(), row.expected) << row.file;
    }
}

// Without a stand-in's file the library is a grid of the album's pictures,
// then the pictures folder's, each newest first: a tap picks that picture,
// the close button cancels.
TEST_F(PresentedServices, TheLibraryIsAGridOfTheAlbumAndThePicturesFolderToPickFrom) {
    const auto home = dir / "home";
    std::filesystem::create_directories(home / "Pictures" / "nested");
    EnvironmentValue homeValue("HOME", home.string());
    // This folder is never created, so there is no user-dirs file and the lookup falls back to
    // "Pictures" under the test's home.
    EnvironmentValue configValue("XDG_CONFIG_HOME", (dir / "no-config").string());
    // The pictures are written straight into this folder, and writePng makes no directories, so
    // the folder must exist once this call returns.
    const auto album = photoAlbumDirectory();
    const auto older = writePng(album, "IMG_1.png", {8, 6});
    const auto newer = writePng(album, "IMG_2.png", {7, 7});
    // Both files were written moments apart and could carry the same time. Moving the first one
    // back an hour makes the order newest first unambiguous.
    std::filesystem::last_write_time(older, std::filesystem::last_write_time(newer) - std::chrono::hours(1));
    std::ofstream(album / "notes.txt") << "not a picture";
    const auto holiday = writePng(home / "Pictures", "holiday.png", {5, 5});
    writePng(home / "Pictures" / "nested", "deeper.png", {4, 4});
    // The holiday picture was written last and still comes third, because the album goes before
    // the pictures folder. The text file is left out, and the nested folder is not searched.
    EXPECT_EQ(libraryPictures(), (std::vector<std::filesystem::path>{newer, older, holiday}));

    // The picker does not own the delegate and the lambda's copy ends on return, so the caller
    // must hold on to its own pointer.
    const auto show = [&](std::shared_ptr<PickerDelegate> delegate) {
        auto picker = UIImagePickerController::create();
        picker->delegate = delegate;
        present(picker);
        return picker;
    };
    auto delegate = std::make_shared<PickerDelegate>();
    auto picker = show(delegate);
    // Stops the test if the count is wrong, since a cell is taken by index below.
    ASSERT_EQ(picker->grid.cells.size(), 3u);
    EXPECT_EQ(picker->grid.pictures.back(), holiday);
    EXPECT_TRUE(delegate->picked.empty()) << "nothing is picked before a tap";
    // Cells follow the order of the pictures, so index 2 is the holiday picture, whose width of 5
    // is checked after the tap.
    picker->grid.cells[2]->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::runPending();
    ASSERT_EQ(delegate->picked.size(), 1u);
    ASSERT_TRUE(delegate->picked[0].originalImage);
    EXPECT_EQ(delegate->picked[0].originalImage->size().width, 5);
    root->dismissViewControllerAnimated(false);
    RunLoop::runPending();

    // The photo picker shows the same grid and hands over the tapped file.
    auto photos = std::make_shared<PhotoDelegate>();
    auto photoPicker = PHPickerViewController::create({PHPickerConfiguration::Filter::images, 1});
    photoPicker->delegate = photos;
    present(photoPicker);
    ASSERT_EQ(photoPicker->grid.cells.size(), 3u);
    EXPECT_TRUE(photos->calls.empty());
    // The first cell stands for the newest album picture; the result has to offer something
    // loadable as an image.
    photoPicker->grid.cells[0]->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::runPending();
    ASSERT_EQ(photos->calls.size(), 1u);
    ASSERT_EQ(photos->calls[0].size(), 1u);
    EXPECT_TRUE(photos->calls[0][0].itemProvider->canLoadImage());
    root->dismissViewControllerAnimated(false);
    RunLoop::runPending();

    // A new delegate, so its cancel count starts at zero and the earlier pick is not in its list.
    auto closing = std::make_shared<PickerDelegate>();
    picker = show(closing);
    picker->grid.closeButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::runPending();
    EXPECT_EQ(closing->cancels, 1);
    EXPECT_TRUE(closing->picked.empty());
    root->dismissViewControllerAnimated(false);
    RunLoop::runPending();
}

// Without a stand-in's picture the camera is the machine's: available only
// with a V4L2 capture device.
TEST_F(PresentedServices, TheCameraIsAvailableOnlyWithACaptureDevice) {
    using Source = UIImagePickerController::SourceType;
    // The expected value is asked of the machine itself, so the check holds with or without a
    // camera attached. It relies on SetUp having cleared any scripted camera picture.
    EXPECT_EQ(UIImagePickerController::isSourceTypeAvailable(Source::camera), videoCaptureDevice().has_value());
    // A scripted picture is enough to make the camera available, whatever the machine has.
    standIns().cameraImage = writePng(dir, "camera.png", {5, 5});
    EXPECT_TRUE(UIImagePickerController::isSourceTypeAvailable(Source::camera));
    // Switching the camera off wins even though the scripted picture is still set.
    standIns().cameraAvailable = false;
    EXPECT_FALSE(UIImagePickerController::isSourceTypeAvailable(Source::camera));
}
