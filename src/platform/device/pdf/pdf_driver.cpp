#include "platform/device/pdf/pdf_driver.h"

#include "platform/device/pdf/file_destination.h"
#include "platform/device/pdf/folder_destination.h"
#include "platform/device/pdf/pdf_device_context.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/files/home_folder.h"

namespace lw::device {

using files::HomeFolder;

namespace {

PdfSetup& InstalledSetup() {
  static PdfSetup setup;
  return setup;
}

}  // namespace

std::string OutputFolder(const std::string& port) {
  if (port.empty()) return HomeFolder() + "/Listings";
  if (port == "~") return HomeFolder();
  if (port.rfind("~/", 0) == 0) return HomeFolder() + port.substr(1);
  return port;
}

std::unique_ptr<DeviceContext> CreatePdfDeviceContext(const std::string& folder, bool info_only,
                                                      PdfPageSettings settings) {
  std::unique_ptr<PdfDestination> destination;
  if (!info_only) destination = std::make_unique<FolderDestination>(folder);
  return std::make_unique<PdfDeviceContext>(settings, fonts::DiscoverFixedPitchFaces,
                                            std::move(destination));
}

Driver PdfDriver() {
  Driver driver;
  driver.name = "PDF";
  driver.create = [](const std::string& device, const std::string& port, bool info_only) {
    std::string folder = OutputFolder(ReadPdfOutputFolder(device).value_or(port));
    return CreatePdfDeviceContext(folder, info_only, ReadPdfDeviceSettings(device));
  };
  driver.device_mode = [](void* owner, const std::string& device, const std::string& port) {
    const PdfSetup& setup = InstalledSetup();
    return setup ? setup(owner, device, port) : 0;
  };
  return driver;
}

Driver PdfFileDriver() {
  Driver driver;
  driver.name = "PDFFILE";
  driver.create = [](const std::string& device, const std::string& port, bool info_only) {
    std::unique_ptr<PdfDestination> destination;
    if (!info_only) destination = std::make_unique<FileDestination>(port);
    auto dc = std::make_unique<PdfDeviceContext>(
        ReadPdfDeviceSettings(device), fonts::DiscoverFixedPitchFaces, std::move(destination));
    dc->CombineDocuments();
    return std::unique_ptr<DeviceContext>(std::move(dc));
  };
  return driver;
}

void SetPdfSetup(PdfSetup setup) {
  InstalledSetup() = std::move(setup);
}

}  // namespace lw::device
