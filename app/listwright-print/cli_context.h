// The state of one run of listwright-print, made once in main and passed
// down: where the settings are, the print settings, the type attributes read
// from mox.ini, the overrides the listing options make, and the printer's
// faces.
#pragma once

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "common/local_heap.h"
#include "platform/device/driver_registry.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "printer/device_faces.h"
#include "printer/print_settings.h"

namespace lw::cli {

struct CliContext {
  explicit CliContext(MessageSink& message_sink) : sink(message_sink) {}

  MessageSink& sink;    // the messages, written to the terminal
  SettingsFiles files;  // built by the commands that read the settings
  LocalHeap heap;
  device::DriverRegistry drivers;  // filled with the built-in drivers by the commands
  PrintSettings settings;
  TypeAttributesTable types;
  FileAttributesTable overrides;
  DeviceFaceTable faces;
};

}  // namespace lw::cli
