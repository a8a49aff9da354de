file(GLOB_RECURSE files RELATIVE ${RES_DIR} ${RES_DIR}/*)
list(SORT files)
set(body "")
foreach(name IN LISTS files)
  file(READ ${RES_DIR}/${name} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(MAKE_C_IDENTIFIER "${name}" id)
  string(APPEND body "const char data_${id}[] = {${bytes} 0};\n")
  list(APPEND entries "{\"${name}\", std::string_view(data_${id}, sizeof(data_${id}) - 1)}")
endforeach()
list(JOIN entries ",\n  " table)
file(WRITE ${OUTPUT}.tmp "// Generated from res/ at build time.
#include <string_view>
#include <utility>
namespace lw::resources_detail {
namespace {
${body}
}  // namespace
extern const std::pair<std::string_view, std::string_view> kResources[];
extern const unsigned kResourceCount;
const std::pair<std::string_view, std::string_view> kResources[] = {
  ${table}
};
const unsigned kResourceCount = sizeof(kResources) / sizeof(kResources[0]);
}  // namespace lw::resources_detail
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
