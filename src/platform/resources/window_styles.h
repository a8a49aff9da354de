// Window and control style bits of the dialog templates, with their Windows
// values, and the names by which res/ writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lw {

// Windows of every kind.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;  // controls: a group starts here
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;  // top-level windows
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;

// Dialogs.
inline constexpr std::uint32_t DS_ABSALIGN = 0x01;
inline constexpr std::uint32_t DS_SYSMODAL = 0x02;
inline constexpr std::uint32_t DS_SETFONT = 0x40;
inline constexpr std::uint32_t DS_MODALFRAME = 0x80;

// Buttons: the low four bits are the kind.
inline constexpr std::uint32_t BS_TYPEMASK = 0x0F;
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x00;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x01;
inline constexpr std::uint32_t BS_CHECKBOX = 0x02;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x03;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x04;
inline constexpr std::uint32_t BS_3STATE = 0x05;
inline constexpr std::uint32_t BS_AUTO3STATE = 0x06;
inline constexpr std::uint32_t BS_GROUPBOX = 0x07;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x09;
inline constexpr std::uint32_t BS_LEFTTEXT = 0x20;

// Static controls: the low five bits are the kind.
inline constexpr std::uint32_t SS_TYPEMASK = 0x1F;
inline constexpr std::uint32_t SS_LEFT = 0x00;
inline constexpr std::uint32_t SS_CENTER = 0x01;
inline constexpr std::uint32_t SS_RIGHT = 0x02;
inline constexpr std::uint32_t SS_ICON = 0x03;
inline constexpr std::uint32_t SS_BLACKRECT = 0x04;
inline constexpr std::uint32_t SS_GRAYRECT = 0x05;
inline constexpr std::uint32_t SS_WHITERECT = 0x06;
inline constexpr std::uint32_t SS_BLACKFRAME = 0x07;
inline constexpr std::uint32_t SS_GRAYFRAME = 0x08;
inline constexpr std::uint32_t SS_WHITEFRAME = 0x09;
inline constexpr std::uint32_t SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr std::uint32_t SS_NOPREFIX = 0x80;
// A path that does not fit gives up the middle of its folders to an ellipsis.
inline constexpr std::uint32_t SS_PATHELLIPSIS = 0x8000;

// Edit fields.
inline constexpr std::uint32_t ES_CENTER = 0x0001;
inline constexpr std::uint32_t ES_RIGHT = 0x0002;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_UPPERCASE = 0x0008;
inline constexpr std::uint32_t ES_LOWERCASE = 0x0010;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_READONLY = 0x0800;

// List boxes.
inline constexpr std::uint32_t LBS_NOTIFY = 0x0001;
inline constexpr std::uint32_t LBS_SORT = 0x0002;
inline constexpr std::uint32_t LBS_MULTIPLESEL = 0x0008;
inline constexpr std::uint32_t LBS_HASSTRINGS = 0x0040;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr std::uint32_t LBS_EXTENDEDSEL = 0x0800;

// Combo boxes: the low two bits are the kind.
inline constexpr std::uint32_t CBS_TYPEMASK = 0x0003;
inline constexpr std::uint32_t CBS_SIMPLE = 0x0001;
inline constexpr std::uint32_t CBS_DROPDOWN = 0x0002;
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x0003;
inline constexpr std::uint32_t CBS_AUTOHSCROLL = 0x0040;
inline constexpr std::uint32_t CBS_SORT = 0x0100;
inline constexpr std::uint32_t CBS_HASSTRINGS = 0x0200;

// The bits of a style name as res/ writes it (WS_TABSTOP, BS_LEFTTEXT,
// ...), or none for a name that is not known.
std::optional<std::uint32_t> StyleBitsByName(std::string_view name);

}  // namespace lw
