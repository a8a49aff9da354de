#include "platform/device/cups/cups_driver.h"

#include <utility>

#include "platform/device/cups/cups_queue.h"
#include "platform/device/cups/job_destination.h"
#include "platform/device/pdf/pdf_device_context.h"
#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::device::cups {

namespace {

CupsSetupEditor& InstalledEditor() {
  static CupsSetupEditor editor;
  return editor;
}

}  // namespace

PdfPageSettings CupsPageSettings(const CupsMedia& media) {
  CustomPage page;
  if (media.landscape) {
    page.width = media.length;
    page.height = media.width;
    page.borders = {media.bottom, media.left, media.top, media.right};
  } else {
    page.width = media.width;
    page.height = media.length;
    page.borders = {media.left, media.top, media.right, media.bottom};
  }
  PdfPageSettings settings;
  settings.custom = page;
  return settings;
}

std::unique_ptr<DeviceContext> CreateCupsDeviceContext(const std::string& queue, bool info_only) {
  CupsQueue opened;
  if (!opened.Open(queue)) return nullptr;
  PdfPageSettings settings = CupsPageSettings(CupsDefaultMedia(opened));
  std::unique_ptr<PdfDestination> destination;
  if (!info_only) destination = std::make_unique<JobDestination>(queue);
  return std::make_unique<PdfDeviceContext>(settings, fonts::DiscoverFixedPitchFaces(),
                                            std::move(destination));
}

void SetCupsSetupEditor(CupsSetupEditor editor) {
  InstalledEditor() = std::move(editor);
}

int RunCupsSetup(void* owner, const std::string& queue) {
  CupsSetup setup;
  if (!ReadCupsSetup(queue, setup)) return 0;
  const CupsSetupEditor& editor = InstalledEditor();
  if (!editor || editor(owner, queue, setup) != 1) return 0;
  return SaveCupsSetup(queue, setup);
}

Driver CupsDriver() {
  Driver driver;
  driver.name = "CUPS";
  driver.create = [](const std::string& device, const std::string&, bool info_only) {
    return CreateCupsDeviceContext(device, info_only);
  };
  driver.device_mode = [](void* owner, const std::string& device, const std::string&) {
    return RunCupsSetup(owner, device);
  };
  return driver;
}

}  // namespace lw::device::cups
