// The listing options of the command line applied to a file's attributes.
#pragma once

#include "attributes/listing_attributes.h"
#include "cli_options.h"
#include "platform/messages/message_sink.h"

namespace lw::cli {

// Changes `record` (a copy of the file type's attributes) as the options
// say, with the checks and messages of the file attributes dialog: a bad
// tab size gives message 10, bad ranges 21, 22, 23 or 29, shown through
// `sink`. Gives 1, or 0 after the message.
int ApplyListingOptions(MessageSink& sink, const CliOptions& options, ListingAttributes& record);

}  // namespace lw::cli
