// The ids of the controls and menu commands of the templates in res/, by
// name. A test checks each against its template.
#pragma once

namespace lw {

// Ids that many dialogs share.
inline constexpr int kIdClose = 901;
// In TYPE_LIST_DLG this closes the dialog only when every key field is accepted.
inline constexpr int kIdOk = 902;
// The progress window's kProgressCancel is defined as this id, so a new number here changes that
// one too.
inline constexpr int kIdCancel = 903;
// In TYPE_LIST_DLG this writes the settings file and leaves the dialog open.
inline constexpr int kIdSave = 904;
inline constexpr int kIdStatic = 999;

// MAIN_DLG, the main window.
inline constexpr int kFirstTypeBox = 1001;  // to 1008, one per type filter entry
// Code reaches a box as kFirstTypeBox plus the entry's index, so the run must have no gaps: index
// 7, the last of the eight entries, gives 1001 + 7 = 1008.
inline constexpr int kLastTypeBox = 1008;
inline constexpr int kCurrentDirectoryText = 1200;
// Shows the entries and their highlight; the entries themselves are kept in the browser state.
inline constexpr int kSelectionList = 1202;
inline constexpr int kDirectoryList = 1203;
inline constexpr int kFileList = 1204;
inline constexpr int kSelectButton = 1205;
// Disabled together with kCmdFileAttributes when the highlight is cleared.
inline constexpr int kUnselectButton = 1206;
inline constexpr int kPrintButton = 1207;
// Enabled and disabled along with the type boxes, and so disabled while all files are shown.
inline constexpr int kTypeBoxGroup = 1208;
inline constexpr int kDirectoryListLabel = 1209;
inline constexpr int kFileListLabel = 1210;
inline constexpr int kSelectionListLabel = 1211;

// MAIN_MENU and MAIN_ACCEL.
inline constexpr int kCmdOptions = 10101;
inline constexpr int kCmdFont = 10201;
inline constexpr int kCmdMargins = 10202;
inline constexpr int kCmdPrinterSetup = 10203;
inline constexpr int kCmdEditTypeList = 10301;
// Its check mark follows TypeFilter::show_all.
inline constexpr int kCmdShowAll = 10302;
inline constexpr int kCmdControlPanel = 10304;
inline constexpr int kCmdRescan = 10305;
inline constexpr int kCmdTypeAttributes = 10306;
inline constexpr int kCmdFileAttributes = 10307;
inline constexpr int kCmdExit = 10308;
// The help commands and kCmdAbout have a range of their own from 20000, apart from the other
// commands at 10101 to 10308.
inline constexpr int kCmdHelpIndex = 20000;
inline constexpr int kCmdHelpUsing = 20001;
inline constexpr int kCmdHelpCommands = 20002;
inline constexpr int kCmdHelpDialogs = 20003;
inline constexpr int kCmdHelpOnHelp = 20098;
inline constexpr int kCmdAbout = 20099;

// ABOUT_DLG.
inline constexpr int kAboutVersion = 4800;
inline constexpr int kAboutIcon = 4801;

// FILE_ATTR_DLG.
inline constexpr int kFileAttrPath = 4200;
inline constexpr int kFileAttrHexDump = 4201;
inline constexpr int kFileAttrTextListing = 4202;
inline constexpr int kFileAttrRangeGroup = 4203;
inline constexpr int kFileAttrStartLabel = 4204;
inline constexpr int kFileAttrEndLabel = 4205;
inline constexpr int kFileAttrStart = 4206;
inline constexpr int kFileAttrEnd = 4207;
inline constexpr int kFileAttrWholeFile = 4208;
// The ids jump here from 4208 to 4214, so this dialog's controls cannot be walked by adding an
// index to the first.
inline constexpr int kFileAttrTabLabel = 4214;
inline constexpr int kFileAttrLineNumbers = 4215;
inline constexpr int kFileAttrLineWrap = 4216;
inline constexpr int kFileAttrPageHeaders = 4217;
inline constexpr int kFileAttrTabSize = 4218;
inline constexpr int kFileAttrUseDefault = 4219;

// TYPE_ATTR_DLG.
inline constexpr int kTypeAttrPageHeaders = 4001;
// The order differs from FILE_ATTR_DLG, where line numbers and line wrap come before page headers,
// so no fixed offset leads from one dialog's ids to the other's.
inline constexpr int kTypeAttrLineNumbers = 4002;
inline constexpr int kTypeAttrLineWrap = 4003;
inline constexpr int kTypeAttrTabSize = 4004;
inline constexpr int kTypeAttrUse = 4005;
inline constexpr int kTypeAttrDelete = 4006;
inline constexpr int kTypeAttrTypeBox = 4007;
inline constexpr int kTypeAttrTextListing = 4008;
inline constexpr int kTypeAttrHexDump = 4009;
inline constexpr int kTypeAttrTabLabel = 4010;

// TYPE_LIST_DLG.
inline constexpr int kTypeListShowAll = 4300;
// Entry i pairs key field 4301 + i with check box 4401 + i: for i = 2 these are 4303 and 4403.
inline constexpr int kTypeListFirstKey = 4301;  // to 4308
// A ninth entry would take 4409, and a tenth would collide with kTypeListAutoRefresh at 4410.
inline constexpr int kTypeListFirstBox = 4401;  // to 4408
inline constexpr int kTypeListAutoRefresh = 4410;

// PRINT_DLG, the progress window.
inline constexpr int kProgressCancel = kIdCancel;
inline constexpr int kProgressPrinter = 4700;  // "%s on %s": device and port
inline constexpr int kProgressStatus = 4701;   // the file's attributes, three lines
inline constexpr int kProgressPage = 4702;     // "Formatting page %d" / "Printing page %d"
// By printf rules "%d%%" with 45 gives "45%".
inline constexpr int kProgressCount = 4703;    // "%d%%" or "Line %d"
inline constexpr int kProgressFile = 4704;     // the shortened path of the file

// PRT_SETUP_DLG.
inline constexpr int kPrinterList = 5000;
inline constexpr int kPrinterDriverSetup = 5001;
inline constexpr int kPrinterReverseOrder = 5002;

// FONT_DLG.
inline constexpr int kFontPrinter = 4500;
inline constexpr int kFontFaceBox = 4501;
inline constexpr int kFontSizeBox = 4502;

// MARGINS_DLG.
inline constexpr int kMarginLeft = 4600;
// The four margins have consecutive ids in the order left, right, top, bottom.
inline constexpr int kMarginRight = 4601;
inline constexpr int kMarginTop = 4602;
inline constexpr int kMarginBottom = 4603;

// OPTIONS_DLG.
inline constexpr int kOptionClearAfter = 4901;
inline constexpr int kOptionNoFormFeed = 4902;
inline constexpr int kOptionResetDir = 4903;

// PDF_SETUP_DLG.
inline constexpr int kPdfPrinter = 5100;
inline constexpr int kPdfPaper = 5101;
inline constexpr int kPdfPortrait = 5102;
inline constexpr int kPdfLandscape = 5103;
inline constexpr int kPdfBorder = 5104;
inline constexpr int kPdfFolder = 5105;
inline constexpr int kPdfBrowse = 5106;

// CUPS_SETUP_DLG.
inline constexpr int kCupsQueue = 5200;
inline constexpr int kCupsPaper = 5201;
inline constexpr int kCupsSides = 5202;
// PDF_SETUP_DLG has the same pair under its own ids, 5102 and 5103.
inline constexpr int kCupsPortrait = 5203;
inline constexpr int kCupsLandscape = 5204;

}  // namespace lw
