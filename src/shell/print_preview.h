// File > Print Preview: the preview window on one entry of the selection
// list (the first selected, else the first), laid out as the current
// printer prints it. Page Up/Down, Home/End, the page number field and the
// wheel turn the pages; the zoom box, Ctrl++/Ctrl+- and Ctrl+wheel scale
// them; Alt+Left/Alt+Right step to the neighbouring entries; F5 lays the
// entry out again with the settings as they are now; Print prints the
// entry alone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "listing/preview_document.h"
#include "platform/ui/dialog_procedure.h"
#include "shell/program_context.h"

namespace lw {

class PreviewProcedure final : public ui::DialogProcedure {
 public:
  // What ended the window.
  enum Result { kClosed = 0, kPrint = 1 };

  // `open` lays out entry n of the selection list, or gives none (with the
  // reason reported).
  using Opener = std::function<std::unique_ptr<PreviewDocument>(int entry)>;
  // Beeps go to `sink`.
  PreviewProcedure(MessageSink& sink, Opener open, int entries, int entry,
                   std::unique_ptr<PreviewDocument> document);

  bool init(ui::Window& window) override;
  bool command(ui::Window& window, int id, ui::ControlEvent event) override;

  int entry() const { return entry_; }
  int page() const { return page_; }

 private:
  void ShowPage(ui::Window& window, int page);
  void ShowDocument(ui::Window& window);
  void StepEntry(ui::Window& window, int step);
  void Zoom(ui::Window& window, int index);

  MessageSink& sink_;
  Opener open_;
  int entries_;
  int entry_;
  std::unique_ptr<PreviewDocument> document_;
  int page_ = 1;
  int zoom_ = 0;  // entry of the zoom box
  std::string caption_;
};

// Opens the preview on the main window's selection, and prints the entry
// when the user asks it to.
void ShowPrintPreview(ui::Window& main, ProgramContext& context);

}  // namespace lw
