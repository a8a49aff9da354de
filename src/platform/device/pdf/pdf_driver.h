// The PDF driver: each document becomes a PDF file in the printer's output
// folder: the one its set-up saved, else the one its port names.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/device_context.h"
#include "platform/device/driver_registry.h"
#include "platform/device/job_options.h"
#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/fonts/fixed_pitch_fonts.h"
#include "platform/profile/file_paths.h"

namespace lw::device {

// The output folder a port names: "~" and "~/..." are in the home folder;
// an empty port is ~/Listings.
std::string OutputFolder(const std::string& port);

// The folder the PDF printer `device` on `port` writes into: the one its
// set-up saved, else the one its port names. What is shown or opened as
// the printer's folder comes from here, as the printer's files do.
std::string PrinterOutputFolder(const SettingsFiles& files, const std::string& device,
                                const std::string& port);

// A device or information context printing into `folder` (as OutputFolder
// gives it) with the fonts `discover` gives (by default: those fontconfig
// offers now).
std::unique_ptr<DeviceContext> CreatePdfDeviceContext(
    const std::string& folder, bool info_only, PdfPageSettings settings, const JobOptions& job = {},
    fonts::FaceDiscovery discover = fonts::DiscoverFixedPitchFaces);

// The page settings with the job's paper and orientation in place of the
// device's own; a paper name that is none of
// PdfPaperSizes() (compared ignoring case) keeps the device's paper.
PdfPageSettings WithJobOptions(PdfPageSettings settings, const JobOptions& job);

// The driver "PDFFILE": every document of a run goes into one PDF, the
// file the port names ("-": standard output), with an outline entry per
// document; the page settings are the device's in the devices.ini of
// `files`, which is read when a device is made and so must outlive the
// driver (the front end's own settings files). Its devices draw with the
// faces `discover` gives.
Driver PdfFileDriver(const SettingsFiles& files, fonts::FaceDiscovery discover);

// The set-up dialog of a PDF printer (`owner` a window of the desktop
// program): gives 1 when the user saved a changed set-up in the devices.ini
// of `files`.
using PdfSetup = std::function<int(void* owner, const SettingsFiles& files,
                                   const std::string& device, const std::string& port)>;

// The driver "PDF": the page settings and the output folder are the
// device's in the devices.ini of `files` (as for PdfFileDriver); without a
// folder there, the port names it. Its devices draw with the faces
// `discover` gives. Its set-up is `setup`, given `files`; without one (the
// command-line program) the set-up changes nothing.
Driver PdfDriver(const SettingsFiles& files, fonts::FaceDiscovery discover, PdfSetup setup = {});

}  // namespace lw::device
