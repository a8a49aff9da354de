// The CUPS driver: the printer's device name is a CUPS queue, and each
// document becomes one job on it carrying the PDF that the PDF device
// context draws, on the queue's default media less its hardware margins.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/cups/cups_media.h"
#include "platform/device/cups/cups_setup.h"
#include "platform/device/device_context.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::device::cups {

// The page of a queue's media: the whole sheet, turned for landscape, with
// its margins as the border. A landscape page has the sheet turned a quarter
// turn counter-clockwise (IPP orientation 4): its top is the sheet's left
// edge, its left the sheet's bottom edge.
PdfPageSettings CupsPageSettings(const CupsMedia& media);

// A device or information context for `queue` with the fonts `discover`
// gives (by default: those fontconfig offers now), its jobs carrying the
// user's lpoptions with `job` in their place where it asks; none when there
// is no server or no such queue.
std::unique_ptr<DeviceContext> CreateCupsDeviceContext(
    const std::string& queue, bool info_only, const JobOptions& job = {},
    fonts::FaceDiscovery discover = fonts::DiscoverFixedPitchFaces);

// The set-up dialog of a queue: shows `setup` to the user (a child of
// `owner`) and gives 1 when the user chose to save what it now holds.
using CupsSetupEditor = std::function<int(void* owner, const std::string& queue, CupsSetup& setup)>;

// Why a set-up could not be shown or kept.
enum class CupsSetupFailure {
  kNoServer,  // the server (CupsServerName) cannot be reached
  kNoQueue,   // the server does not know the queue
  kNotSaved,  // the user's lpoptions could not be written
};

// Tells the user of a failure (the desktop program's message boxes).
using CupsSetupReporter = std::function<void(CupsSetupFailure failure, const std::string& queue)>;

// What the desktop program gives the driver for its set-up; the
// command-line program gives neither, and the set-up changes nothing.
struct CupsSetupHooks {
  CupsSetupEditor editor;
  CupsSetupReporter reporter;
};

// The driver's set-up: reads the queue's set-up, lets the dialog change it
// and saves it as the user's lpoptions. 1 when a changed set-up was saved;
// 0 when there is no server, no such queue, no dialog, or the user
// cancelled. Each failure goes to the reporter; after a failed save the
// dialog comes back with the user's choice, to try again or cancel.
int RunCupsSetup(void* owner, const std::string& queue, const CupsSetupHooks& hooks);

// The driver "CUPS": the device name is the queue; the port is only shown.
// Its devices draw with the faces `discover` gives; its set-up runs with
// `hooks`.
Driver CupsDriver(fonts::FaceDiscovery discover, CupsSetupHooks hooks = {});

}  // namespace lw::device::cups
