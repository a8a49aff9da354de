#include "platform/device/cups/cups_driver.h"

#include <utility>

#include "platform/device/cups/cups_connection.h"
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

CupsSetupReporter& InstalledReporter() {
  static CupsSetupReporter reporter;
  return reporter;
}

void Report(CupsSetupFailure failure, const std::string& queue) {
  if (const CupsSetupReporter& reporter = InstalledReporter()) reporter(failure, queue);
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

std::unique_ptr<DeviceContext> CreateCupsDeviceContext(const std::string& queue, bool info_only,
                                                       const JobOptions& job) {
  CupsQueue opened;
  if (!opened.Open(queue)) return nullptr;
  // The queue makes the copies, selects the pages and puts them on
  // sheets; the engine draws on the media the job asks for.
  PdfPageSettings settings = CupsPageSettings(CupsJobMedia(opened, job.paper, job.landscape));
  std::unique_ptr<PdfDestination> destination;
  if (!info_only) destination = std::make_unique<JobDestination>(queue, job);
  return std::make_unique<PdfDeviceContext>(settings, fonts::DiscoverFixedPitchFaces,
                                            std::move(destination));
}

void SetCupsSetupEditor(CupsSetupEditor editor) {
  InstalledEditor() = std::move(editor);
}

void SetCupsSetupReporter(CupsSetupReporter reporter) {
  InstalledReporter() = std::move(reporter);
}

int RunCupsSetup(void* owner, const std::string& queue) {
  const CupsSetupEditor& editor = InstalledEditor();
  if (!editor) return 0;
  CupsSetup setup;
  if (!ReadCupsSetup(queue, setup)) {
    Report(
        CupsConnection::Open().is_open() ? CupsSetupFailure::kNoQueue : CupsSetupFailure::kNoServer,
        queue);
    return 0;
  }
  while (editor(owner, queue, setup) == 1) {
    if (SaveCupsSetup(queue, setup)) return 1;
    Report(CupsSetupFailure::kNotSaved, queue);
  }
  return 0;
}

Driver CupsDriver() {
  Driver driver;
  driver.name = "CUPS";
  driver.create = [](const std::string& device, const std::string&, bool info_only,
                     const JobOptions& job) {
    return CreateCupsDeviceContext(device, info_only, job);
  };
  driver.device_mode = [](void* owner, const std::string& device, const std::string&) {
    return RunCupsSetup(owner, device);
  };
  return driver;
}

}  // namespace lw::device::cups
