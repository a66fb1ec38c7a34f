#pragma once

#include <string>

#include "platform/graphics/Geometry.hpp"

namespace Keelbase {

// Screen metrics, in points. Each is computed on its first read and then kept
// for the run.
platform::CGFloat Device_W();
platform::CGFloat Device_H();

// Facts about the device and the installed build that requests and reports carry.
class KeelbaseStanders {
public:
    // The device identifier kept under "XUUID" in the settings; made on first
    // use as an upper-case 36-character UUID text and stored.
    static std::string getUUID();
    // The operating-system version text.
    static std::string getDeviceVersion();
    // The operating-system name.
    static std::string getPhoneOS();
    // The generic model of the device (its class, not the marketing name).
    static std::string getPhoneModel();
    // "TestFlight" unless the bundle carries the resource "embedded.mobileprovision".
    static std::string getChannel();
};

}  // namespace Keelbase
