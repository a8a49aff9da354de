// File > Print Preview: the preview window on one entry of the selection
// list (the first selected, else the first), laid out as the current
// printer prints it. Page Up/Down, Home/End, the page number field and the
// wheel turn the pages; while a long file is still being laid out, "of M+"
// counts its pages up, and a page not laid out yet (End: the last) shows as
// soon as it is. The zoom box, Ctrl++/Ctrl+- and Ctrl+wheel scale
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
  // Shows `page`, or once it is laid out when it is not yet.
  void ShowPage(ui::Window& window, int page);
  void ShowDocument(ui::Window& window);
  void ShowCount(ui::Window& window);
  // A step of the layout's progress.
  void FollowLayout(ui::Window& window);
  void UseDocument(ui::Window& window, std::unique_ptr<PreviewDocument> document);
  void StepEntry(ui::Window& window, int step);
  void Zoom(ui::Window& window, int index);

  MessageSink& sink_;
  Opener open_;
  int entries_;
  int entry_;
  std::unique_ptr<PreviewDocument> document_;
  int page_ = 1;
  int pending_ = 0;  // the page to show once it is laid out, 0 for none
  int zoom_ = 0;     // entry of the zoom box
  std::string caption_;
};

// Opens the preview on the main window's selection, and prints the entry
// when the user asks it to.
void ShowPrintPreview(ui::Window& main, ProgramContext& context);

}  // namespace lw
