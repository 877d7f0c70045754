/*
 * Sorts a device into a density bucket, by its system's name where that is recognised and
 * otherwise by the reported dpi.
 */
#include "controller/utils/appUtil/ScreenSize.h"

int AppDPIProvider::runtimeDPI(const platform::Capabilities &phone)
{
    if (phone.os == "Mac OS 10.6.5")
        return 320;
    // The longer side decides, whichever way the device is held: 2048 gives 320, 1024 gives 160.
    if (phone.os.contains("iPad"))
        return std::max(phone.screenResolution.width(), phone.screenResolution.height()) > 2000 ? 320 : 160;
    if (phone.os.contains("iPhone7,1"))
        return 320;

    // Checked from the highest limit down: 300 dpi gives 320, 210 gives 240.
    if (phone.screenDpi >= 360)
        return 480;
    if (phone.screenDpi >= 270)
        return 320;
    return phone.screenDpi >= 200 ? 240 : 160;
}
