#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/UIColorEx.hpp"

namespace platform {
class Bundle;
class UIImage;
}  // namespace platform

namespace Keelbase {

// The base of the kit's resource bundles: a bundle class finds the folder
// "<name>.bundle" inside the bundle that contains it (for the kit, its
// framework folder "Frameworks/Keelbase.framework" of the program's
// resources). Stateless: every lookup opens its bundle anew.
class EXBundle {
public:
    EXBundle() : EXBundle("EXBundle") {}
    virtual ~EXBundle() = default;

    // The bundle's name; by default the class's own type name.
    virtual std::string name() const { return typeName_; }
    // "<name>.bundle" inside `containingBundle()`; null when missing.
    virtual std::shared_ptr<platform::Bundle> resource() const;
    virtual std::optional<std::filesystem::path> path(std::optional<std::string_view> forResource,
                                                      std::optional<std::string_view> ofType = std::nullopt,
                                                      std::optional<std::string_view> inDirectory = std::nullopt) const;
    // A file URL ("file://...") of the resource; nothing likewise.
    virtual std::optional<std::string> url(std::optional<std::string_view> forResource,
                                           std::optional<std::string_view> withExtension = std::nullopt,
                                           std::optional<std::string_view> subdirectory = std::nullopt) const;

    // The bundle holding this class: the kit's framework bundle.
    virtual std::shared_ptr<platform::Bundle> containingBundle() const;

    // A data asset in the mode's variant ("<name>_daytime" / "<name>_night"),
    // else the plain one; read from `resource()`, or from the main bundle's
    // assets when there is no resource bundle. Nothing when neither exists.
    std::optional<std::vector<std::uint8_t>> data(std::string_view named, UIColorEx::Color color) const;

    // The day or night image of a name in `resource()`: "<named>_daytime" or
    // "<named>_night" for the mode (unspecified follows the device), else the
    // bare name. Found images of a resource bundle are kept in a process-wide
    // memory cache by name, mode and bundle path; the main bundle (also when
    // there is no resource bundle) is read uncached. An empty name, or no
    // image, gives null.
    std::shared_ptr<platform::UIImage> image(std::string_view named, UIColorEx::Color color) const;

    // The class's own type name.
    const std::string& typeName() const { return typeName_; }

protected:
    // Subclasses pass their own type name, which `name()` answers by default.
    explicit EXBundle(std::string typeName) : typeName_(std::move(typeName)) {}

private:
    std::string typeName_;
};

// The theme bundle "EXTheme": colour configuration files in "Color" and the
// theme fonts in "Font".
class EXThemeBundle : public EXBundle {
public:
    EXThemeBundle() : EXBundle("EXThemeBundle") {}
    std::string name() const override { return "EXTheme"; }
};

// The folder of an embedded framework: "<main resources>/Frameworks/<podName>.framework".
std::shared_ptr<platform::Bundle> getCutsomFrameWorkBundle(std::string_view podName);
std::shared_ptr<platform::Bundle> getPodFrameWorkBundle(std::string_view podName);
// The kit's image bundle "KeelbaseResource.bundle" inside that framework,
// whatever the framework's name.
std::shared_ptr<platform::Bundle> getPodImageBunlde(std::string_view podName);

// An image "<bundleName>.bundle/<named>" of the main bundle when one exists
// there (taken at scale 1), else the image of that name in the bundle
// "<bundleName>.bundle" beside the class (`bundleName` defaults to the
// class's type name). Null when neither exists.
std::shared_ptr<platform::UIImage> imageNamed(std::string_view named, const EXBundle& podClass,
                                              std::optional<std::string> bundleName = std::nullopt);
// The same, with the bundle "<bundleName>.bundle" inside the embedded
// framework "<podName>" (`bundleName` defaults to the framework name).
std::shared_ptr<platform::UIImage> imageNamed(std::string_view named, std::string_view podName,
                                              std::optional<std::string> bundleName = std::nullopt);

}  // namespace Keelbase
