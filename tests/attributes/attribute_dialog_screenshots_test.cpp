// Pictures of both attribute dialogs as their procedures fill them, written
// to LW_SCREENSHOT_DIR when it is set (run under Xvfb at 100% and 200%).
#include <QDir>
#include <cstdlib>

#include "attributes/attribute_dialog_fixture.h"

namespace lw::testing {
namespace {

// Without the variable it returns before touching the disk, so the test still drives both dialogs.
// Pending events run before the grab so that the picture shows the clicks and typing just made.
void Save(ui::Window& dialog, const std::string& name) {
  const char* folder = std::getenv("LW_SCREENSHOT_DIR");
  if (!folder) return;
  QDir().mkpath(QString::fromUtf8(folder));
  QApplication::processEvents();
  Top(dialog)->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

class AttributeDialogPictures : public AttributeDialogTest {};

TEST_F(AttributeDialogPictures, BothDialogsAsTheyShow) {
  AddEntry("/home/alice/projects/listwright/src/attributes/file_attributes_dialog.cpp");
  SelectRows({0});
  ModalSteps steps;
  steps.Then([](ui::Window& d) {
    Save(d, "FILE_ATTR_DLG-text");
    Click(d, kFileAttrHexDump);
    // Unchecks Whole File, which enables the range fields for typing. It comes after the hex click
    // because switching the mode checks Whole File again.
    Click(d, kFileAttrWholeFile);
    TypeInto(d, kFileAttrStart, "x7fffffffffff");
    Save(d, "FILE_ATTR_DLG-hex");
    Click(d, kIdCancel);
  });
  MenuKey(Qt::Key_S);
  ListingAttributes asm_type;
  SetDefaultAttributes(asm_type);
  asm_type.tab_size = 16;
  StoreTypeAttributes(context_.sink, context_.type_attributes, ".asm", asm_type);
  // Queued before the key, because the step has to be waiting when the dialog opens.
  steps.Then([](ui::Window& d) {
    Save(d, "TYPE_ATTR_DLG-text");
    Click(d, kTypeAttrHexDump);
    Save(d, "TYPE_ATTR_DLG-hex");
    TypeInto(d, kTypeAttrTypeBox, ".www");
    Click(d, kTypeAttrPageHeaders);
    Save(d, "TYPE_ATTR_DLG-wide");
    Click(d, kIdClose);
  });
  MenuKey(Qt::Key_T);
}

}  // namespace
}  // namespace lw::testing
