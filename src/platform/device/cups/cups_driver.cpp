/*
 * Turns a CUPS queue into a device context that draws PDF pages, and runs the queue's set-up
 * dialog. CupsDriver packs both into a Driver whose functions keep their own copies of the font
 * discovery and the hooks. Creating a context opens the queue to learn its media, then hands the
 * pages to a JobDestination unless only information is wanted.
 */
#include "platform/device/cups/cups_driver.h"

#include <utility>

#include "platform/device/cups/cups_connection.h"
#include "platform/device/cups/cups_queue.h"
#include "platform/device/cups/job_destination.h"
#include "platform/device/pdf/pdf_device_context.h"
#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::device::cups {

namespace {

void Report(const CupsSetupHooks& hooks, CupsSetupFailure failure, const std::string& queue) {
  if (hooks.reporter) hooks.reporter(failure, queue);
}

}  // namespace

PdfPageSettings CupsPageSettings(const CupsMedia& media) {
  CustomPage page;
  // Borders run left, top, right, bottom. A sheet 100 wide and 200 long with margins left 1, top
  // 2, right 3, bottom 4 becomes a page 200 by 100 with borders 4, 1, 2, 3.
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
                                                       const JobOptions& job,
                                                       fonts::FaceDiscovery discover) {
  CupsQueue opened;
  if (!opened.Open(queue)) return nullptr;
  // The queue makes the copies, selects the pages and puts them on
  // sheets; the engine draws on the media the job asks for.
  PdfPageSettings settings = CupsPageSettings(CupsJobMedia(opened, job.paper, job.landscape));
  std::unique_ptr<PdfDestination> destination;
  // An information context has no destination, so it can be measured on but starts no job.
  if (!info_only) destination = std::make_unique<JobDestination>(queue, job);
  return std::make_unique<PdfDeviceContext>(settings, std::move(discover), std::move(destination));
}

int RunCupsSetup(void* owner, const std::string& queue, const CupsSetupHooks& hooks) {
  const CupsSetupEditor& editor = hooks.editor;
  if (!editor) return 0;
  CupsSetup setup;
  if (!ReadCupsSetup(queue, setup)) {
    // The failed read does not tell why, so a fresh connection is tried to choose between the two
    // reasons.
    Report(
        hooks,
        CupsConnection::Open().is_open() ? CupsSetupFailure::kNoQueue : CupsSetupFailure::kNoServer,
        queue);
    return 0;
  }
  // `setup` lives outside the loop, so the dialog reopens with the user's choice after a failed
  // save. Any answer but 1 ends it unsaved.
  while (editor(owner, queue, setup) == 1) {
    if (SaveCupsSetup(queue, setup)) return 1;
    Report(hooks, CupsSetupFailure::kNotSaved, queue);
  }
  return 0;
}

Driver CupsDriver(fonts::FaceDiscovery discover, CupsSetupHooks hooks) {
  Driver driver;
  driver.name = "CUPS";
  driver.create = [discover = std::move(discover)](const std::string& device, const std::string&,
                                                   bool info_only, const JobOptions& job) {
    // `discover` is copied rather than moved, since one driver creates many contexts.
    return CreateCupsDeviceContext(device, info_only, job, discover);
  };
  driver.device_mode = [hooks = std::move(hooks)](void* owner, const std::string& device,
                                                  const std::string&) {
    return RunCupsSetup(owner, device, hooks);
  };
  return driver;
}

}  // namespace lw::device::cups
