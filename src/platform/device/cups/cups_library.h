// libcups, loaded when the program first talks to a CUPS server rather than
// when it starts: the library and the ones it pulls in cost several
// milliseconds and megabytes at every start, and most runs (PDF files, text)
// never use them. The headers give the types; calls go through this table.
#pragma once

#include <cups/cups.h>

namespace lw::device::cups {

// The functions of libcups that the CUPS driver calls.
#define LW_CUPS_FUNCTIONS(X) \
  X(cupsAddOption)           \
  X(cupsCancelDestJob)       \
  X(cupsCopyDest)            \
  X(cupsCopyDestInfo)        \
  X(cupsCreateDestJob)       \
  X(cupsDoRequest)           \
  X(cupsEncryption)          \
  X(cupsFindDestDefault)     \
  X(cupsFindDestSupported)   \
  X(cupsFinishDestDocument)  \
  X(cupsFreeDestInfo)        \
  X(cupsFreeDests)           \
  X(cupsFreeOptions)         \
  X(cupsGetDest)             \
  X(cupsGetDestMediaByName)  \
  X(cupsGetDests2)           \
  X(cupsGetOption)           \
  X(cupsGetResponse)         \
  X(cupsLastError)           \
  X(cupsLocalizeDestMedia)   \
  X(cupsServer)              \
  X(cupsSetDests2)           \
  X(cupsStartDestDocument)   \
  X(cupsUser)                \
  X(cupsWriteRequestData)    \
  X(httpAssembleURIf)        \
  X(httpClearFields)         \
  X(httpClose)               \
  X(httpConnect2)            \
  X(httpFlushWrite)          \
  X(httpPost)                \
  X(httpSetField)            \
  X(httpSetLength)           \
  X(httpSetTimeout)          \
  X(ippAddInteger)           \
  X(ippAddString)            \
  X(ippDelete)               \
  X(ippEnumValue)            \
  X(ippFindAttribute)        \
  X(ippGetBoolean)           \
  X(ippGetCount)             \
  X(ippGetInteger)           \
  X(ippGetStatusCode)        \
  X(ippGetString)            \
  X(ippGetValueTag)          \
  X(ippLength)               \
  X(ippNewRequest)           \
  X(ippPort)                 \
  X(ippWrite)                \
  X(pwgMediaForPWG)

struct CupsLibrary {
#define LW_CUPS_POINTER(name) decltype(&::name) name = nullptr;
  LW_CUPS_FUNCTIONS(LW_CUPS_POINTER)
#undef LW_CUPS_POINTER
};

// libcups, loaded at the first call and kept for the life of the process;
// none when it is not installed, which the driver treats as no server.
const CupsLibrary* LoadCupsLibrary();

// The library where it is known to be loaded: behind an open connection,
// a queue or a job (CupsConnection::Open loads it first).
const CupsLibrary& Cups();

}  // namespace lw::device::cups
