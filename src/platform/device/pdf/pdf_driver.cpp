/*
 * Makes two printer drivers out of callbacks that turn a device name, a port and the job's options
 * into a device context writing PDF. Both read the device's settings anew at each creation, lay
 * the job's paper and orientation over them, and give an information context no destination. They
 * differ in where output goes: one resolves a folder, the other takes the port as one file for all
 * documents.
 */
#include "platform/device/pdf/pdf_driver.h"

#include "platform/ascii_case.h"
#include "platform/device/pdf/file_destination.h"
#include "platform/device/pdf/folder_destination.h"
#include "platform/device/pdf/pdf_device_context.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/files/home_folder.h"

namespace lw::device {

using files::HomeFolder;

std::string OutputFolder(const std::string& port) {
  if (port.empty()) return HomeFolder() + "/Listings";
  if (port == "~") return HomeFolder();
  // Dropping only the tilde keeps the slash: "~/Out" becomes the home folder plus "/Out". A form
  // such as "~name/Out" matches neither test and is returned unchanged.
  if (port.rfind("~/", 0) == 0) return HomeFolder() + port.substr(1);
  return port;
}

std::string PrinterOutputFolder(const SettingsFiles& files, const std::string& device,
                                const std::string& port) {
  // A saved folder is expanded by the same rules as a port, so it may start with "~/" too. The
  // port counts only when no value was read.
  return OutputFolder(ReadPdfOutputFolder(files, device).value_or(port));
}

PdfPageSettings WithJobOptions(PdfPageSettings settings, const JobOptions& job) {
  if (job.paper) {
    for (PaperSize paper : PdfPaperSizes()) {
      if (AsciiEqualIgnoringCase(PaperName(paper), *job.paper)) settings.paper = paper;
    }
  }
  if (job.landscape) {
    // Unset and false differ here: false forces portrait even on a device set to landscape, while
    // unset keeps the device's orientation.
    settings.orientation = *job.landscape ? Orientation::kLandscape : Orientation::kPortrait;
  }
  return settings;
}

std::unique_ptr<DeviceContext> CreatePdfDeviceContext(const std::string& folder, bool info_only,
                                                      PdfPageSettings settings,
                                                      const JobOptions& job,
                                                      fonts::FaceDiscovery discover) {
  std::unique_ptr<PdfDestination> destination;
  if (!info_only) destination = std::make_unique<FolderDestination>(folder);
  auto dc = std::make_unique<PdfDeviceContext>(WithJobOptions(settings, job), std::move(discover),
                                               std::move(destination));
  dc->SetJobOptions(job);
  return std::unique_ptr<DeviceContext>(std::move(dc));
}

Driver PdfDriver(const SettingsFiles& files, fonts::FaceDiscovery discover, PdfSetup setup) {
  Driver driver;
  driver.name = "PDF";
  // `files` is held by reference, but `discover` belongs to the callback, which copies it for each
  // device and so can be called repeatedly.
  driver.create = [&files, discover = std::move(discover)](const std::string& device,
                                                           const std::string& port, bool info_only,
                                                           const JobOptions& job) {
    // The job's own folder goes before both the saved one and the port, for this job only.
    std::string folder = job.output_folder ? OutputFolder(*job.output_folder)
                                           : PrinterOutputFolder(files, device, port);
    return CreatePdfDeviceContext(folder, info_only, ReadPdfDeviceSettings(files, device), job,
                                  discover);
  };
  driver.device_mode = [&files, setup = std::move(setup)](void* owner, const std::string& device,
                                                          const std::string& port) {
    // Calling an empty std::function would throw, so a driver without a dialog answers 0, for
    // nothing changed.
    return setup ? setup(owner, files, device, port) : 0;
  };
  return driver;
}

Driver PdfFileDriver(const SettingsFiles& files, fonts::FaceDiscovery discover) {
  Driver driver;
  driver.name = "PDFFILE";
  driver.create = [&files, discover = std::move(discover)](const std::string& device,
                                                           const std::string& port, bool info_only,
                                                           const JobOptions& job) {
    std::unique_ptr<PdfDestination> destination;
    // The port is passed on as it stands, without OutputFolder's expansion of "~".
    if (!info_only) destination = std::make_unique<FileDestination>(port);
    auto dc = std::make_unique<PdfDeviceContext>(
        WithJobOptions(ReadPdfDeviceSettings(files, device), job), discover,
        std::move(destination));
    dc->CombineDocuments();
    dc->SetJobOptions(job);
    return std::unique_ptr<DeviceContext>(std::move(dc));
  };
  return driver;
}

}  // namespace lw::device
