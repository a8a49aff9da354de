// The desktop program's state for the whole of its run, made once at start
// and passed down, whole or in the part a function needs.
#pragma once

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "browser/browser_state.h"
#include "common/local_heap.h"
#include "platform/device/driver_registry.h"
#include "platform/files/source_file.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "printer/device_faces.h"
#include "printer/print_settings.h"
#include "shell/general_settings.h"
#include "shell/main_window_state.h"

namespace lw {

struct ProgramContext {
  explicit ProgramContext(MessageSink& message_sink) : sink(message_sink) {}

  MessageSink& sink;    // message boxes and beeps
  SettingsFiles files;  // built by the start-up before anything is read
  LocalHeap heap;
  device::DriverRegistry drivers;  // filled with the built-in drivers at start
  PrintSettings print_settings;
  TypeAttributesTable type_attributes;
  FileAttributesTable file_attributes;  // the selection list's overrides
  DeviceFaceTable device_faces;         // the current printer's faces once checked
  GeneralSettings general;
  BrowserState browser;
  MainWindowState main_window;
  files::SourceOpener open_source = files::OpenRegularFile;  // how listed files are opened
};

}  // namespace lw
