/*
 * Reads the kernel's mount list and parses it line by line into Mount records. ReadMountTable
 * fetches the text and ParseMountInfo cuts it into lines, which ParseLine splits into fields.
 * Escapes are decoded only after the split, since a decoded blank would otherwise break a field in
 * two.
 */
#include "platform/files/mount_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace lw::files {
namespace {

// Undoes the kernel's escapes: a backslash and three octal digits stand for
// one byte. Any other backslash is kept as it is.
std::string Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  auto octal = [](char ch) { return ch >= '0' && ch <= '7'; };
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
        octal(field[i + 3])) {
      // "\040" gives 0*64 + 4*8 + 0 = 32, a blank. Three octal digits can reach 511, hence the
      // mask to one byte.
      int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
      out += static_cast<char>(value & 0xFF);
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t end = line.find(' ', pos);
    if (end == std::string_view::npos) end = line.size();
    if (end > pos) fields.push_back(line.substr(pos, end - pos));
    // After the last field this is one past the end, which stops the loop.
    pos = end + 1;
  }
  return fields;
}

bool ParseNumber(std::string_view text, std::uint32_t& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: "8x" stops early and fails, as do an empty text and a number
  // too large for 32 bits.
  return error == std::errc() && end == text.data() + text.size();
}

// "MAJ:MIN" of the third field.
bool ParseDevice(std::string_view text, Mount& mount) {
  // "8:17" gives major 8 and minor 17.
  std::size_t colon = text.find(':');
  return colon != std::string_view::npos && ParseNumber(text.substr(0, colon), mount.major) &&
         ParseNumber(text.substr(colon + 1), mount.minor);
}

// Fields: id, parent id, MAJ:MIN, root, mount point, options, optional
// fields up to a lone "-", then type, source, super options.
bool ParseLine(std::string_view line, Mount& mount) {
  std::vector<std::string_view> fields = Fields(line);
  // Nine is the least that can work: six fixed fields, the "-", the type and the source.
  if (fields.size() < 9 || !ParseDevice(fields[2], mount)) return false;
  // The search starts past the fixed fields, so a "-" among them is not taken for the separator.
  std::size_t dash = 6;
  while (dash < fields.size() && fields[dash] != "-") ++dash;
  // Also catches a missing separator, where dash equals the field count.
  if (dash + 2 >= fields.size()) return false;
  mount.mount_point = Unescape(fields[4]);
  mount.fs_type = Unescape(fields[dash + 1]);
  mount.source = Unescape(fields[dash + 2]);
  return true;
}

// Reads until the end rather than by size, as files in /proc report a size of 0. A failed open
// gives an empty text, a read error what came before it.
std::string ReadWholeFile(const char* path) {
  std::string text;
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(fd);
  return text;
}

}  // namespace

std::vector<Mount> ParseMountInfo(std::string_view text) {
  std::vector<Mount> mounts;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line feed takes all that remains.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // New for each line, because a line that fails late has already set the device numbers.
    Mount mount;
    if (ParseLine(line, mount)) mounts.push_back(std::move(mount));
  }
  return mounts;
}

MountTable ReadMountTable() {
  return MountTable{ParseMountInfo(ReadWholeFile("/proc/self/mountinfo")), "/sys"};
}

}  // namespace lw::files
