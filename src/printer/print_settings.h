// The print settings: the current printer, its printable area, the printing
// font, the margin flags and the options. Each group is a small record owned
// by the printer configuration; everything runs on the one UI thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device/job_options.h"
#include "platform/device/printable_area.h"

namespace lw {

// One printer. The names are held whole (no fixed buffers); an empty
// device_name means that there is no printer.
struct PrinterRecord {
  std::string device_name;         // WIN.INI device name, key of its [PrinterPorts] line
  std::string driver_name;         // driver name: PDF, CUPS, TEXT
  std::string port_name;           // output port: a folder, a device URI
  std::int16_t reverse_order = 0;  // print files and pages last to first
};

inline bool HasPrinter(const PrinterRecord& printer) {
  return !printer.device_name.empty();
}

struct PrintFont {
  std::string font_face;          // empty: no font chosen
  std::int32_t font_height = 0;   // twips (points x 20); 0: not chosen yet
  std::int16_t font_checked = 0;  // the face was checked against the printer
};

// Margin flags: each keeps 720 twips of its side of the printable area clear.
struct Margins {
  std::int16_t margin_left = 0;
  std::int16_t margin_right = 0;
  std::int16_t margin_top = 0;
  std::int16_t margin_bottom = 0;
};

inline constexpr std::int32_t kMarginTwips = 720;

struct PrintOptions {
  std::int16_t clear_after = 1;   // take each file off the selection once dealt with
  std::int16_t no_form_feed = 0;  // print a form feed as ^L instead of a new page
  std::int16_t reset_dir = 0;     // start in the directory saved at the last close
  std::int16_t utf8 = 1;          // text listings read the file as UTF-8
};

struct PrintSettings {
  PrinterRecord current_printer;
  PrintableArea area;
  PrintFont font;
  Margins margins;
  PrintOptions options;
  // What a run asks of the printer beside its own set-up (the command
  // line's copies, paper, pages per sheet, ...); empty in the desktop
  // program, where the set-up holds them.
  device::JobOptions job;
};

}  // namespace lw
