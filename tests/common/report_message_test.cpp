/*
 * Checks the way of a message from its number to the sink: the string table gives the text, the
 * formatter fills in the arguments, and ReportMessage hands text, caption and style to the sink
 * and returns its answer. The local heap tests use the same way for failed allocations, which beep
 * and then report. A RecordingSink keeps messages, beeps and their common order for comparison.
 */
#include "common/report_message.h"

#include <gtest/gtest.h>

#include <string>

#include "common/local_heap.h"
#include "common/message_format.h"
#include "platform/resources/string_table.h"
#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::RecordingSink;

// Line breaks and placeholders are part of the strings, so rewording one can change which
// arguments its callers must pass.
TEST(StringTable, HoldsTheQuotedTextsExactly) {
  EXPECT_EQ(LoadString(27), "Listwright");
  EXPECT_EQ(LoadString(36), "on");
  EXPECT_EQ(LoadString(37), "off");
  EXPECT_EQ(LoadString(26), "Cannot allocate %u bytes of\nlocal heap memory");
  EXPECT_EQ(LoadString(12), "Cannot load print driver\nlibrary '%s'\n(Error code %d)");
  EXPECT_EQ(LoadString(35),
            "Line numbers %s, Page headers %s\nLine wrap %s, Tab size %d\n(Page size %d x %d)");
  EXPECT_EQ(LoadString(128), "ABOUT_DLG");
  EXPECT_EQ(LoadString(138), "PRT_SETUP_DLG");
  EXPECT_EQ(LoadString(158), "MOX_DLG");
  EXPECT_EQ(LoadString(256), "start");
  EXPECT_EQ(LoadString(257), "end");
}

TEST(StringTable, NumberWithoutStringGivesNone) {
  // Numbers in the gaps of the table, and a negative one, give no value at all, which differs from
  // an empty string.
  for (int id : {2, 3, 6, 20, 33, 34, 44, 131, 139, 255, 258, -1}) {
    EXPECT_FALSE(LoadString(id).has_value()) << id;
  }
}

TEST(FormatMessage, Placeholders) {
  struct Case {
    // Filled in while the table is built, so each row can pass arguments of other types and
    // number. The formatter goes by the argument's real type: an int of -1 under %lX gives eight
    // digits, and a text under %d is still printed. A missing argument prints nothing, and an
    // unknown placeholder stays as written.
    std::string got;
    const char* expected;
  } cases[] = {
      {FormatMessageText("%s - %s", "Listwright", "main.c"), "Listwright - main.c"},
      {FormatMessageText("%d|%u|%ld", -5, 40000u, 123456789L), "-5|40000|123456789"},
      {FormatMessageText("0x%lX", 0x1A2Bl), "0x1A2B"},
      {FormatMessageText("%02X %02X", 7, 255), "07 FF"},
      {FormatMessageText("%06lX", 0x123), "000123"},
      {FormatMessageText("%c%c", 'y', 'n'), "yn"},
      {FormatMessageText("%d%%", 42), "42%"},
      {FormatMessageText("%4d", 7), "   7"},
      {FormatMessageText("%4d", 12345), "12345"},
      {FormatMessageText("%u", -1), "4294967295"},
      {FormatMessageText("%lX", -1), "FFFFFFFF"},
      {FormatMessageText("%s and %d"), " and "},
      {FormatMessageText("%d", "text"), "text"},
      {FormatMessageText("%s", 12), "12"},
      {FormatMessageText("50%"), "50%"},
      {FormatMessageText("%q"), "%q"},
      {FormatMessageText("%lu", std::uint64_t{5000000000}), "5000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(ReportMessage, StringFromTableFilledInWithCaptionAndStyle) {
  RecordingSink sink;
  ReportMessage(sink, nullptr, kMsgCannotOpen, "Warning", TaskModal(MessageIcon::kWarning),
                "/tmp/a b.c");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot open /tmp/a b.c");
  EXPECT_EQ(sink.messages[0].caption, "Warning");
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kWarning));
  EXPECT_TRUE(sink.beeps.empty());
}

TEST(ReportMessage, MissingStringGivesMessageNumberWithDefaultStyle) {
  RecordingSink sink;
  // The cast makes an identifier that has no string, so the number itself is shown and the
  // caller's style is kept.
  ReportMessage(sink, nullptr, static_cast<MessageId>(99), nullptr,
                TaskModal(MessageIcon::kInformation));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Message 99");
  EXPECT_FALSE(sink.messages[0].caption.has_value());
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kInformation));
}

TEST(ReportMessage, GivenTextIsTheFormatAndAnswerIsReturned) {
  RecordingSink sink;
  // One answer is queued. The first question uses it up, and the second gets the sink's own reply
  // to a yes/no question, No.
  sink.answers.push_back(MessageAnswer::kYes);
  EXPECT_EQ(ReportMessage(sink, "Save %s?", kNoMessageId, "Listwright",
                          TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo), "x"),
            MessageAnswer::kYes);
  EXPECT_EQ(ReportMessage(sink, "Again?", kNoMessageId, nullptr,
                          TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo)),
            MessageAnswer::kNo);
  EXPECT_EQ(sink.texts(), (std::vector<std::string>{"Save x?", "Again?"}));
}

TEST(ReportMessage, LongMessagesAreNotCut) {
  RecordingSink sink;
  // The path has 308 characters, so a fixed buffer of 256 would cut it.
  std::string path = "/" + std::string(300, 'd') + "/main.c";
  ReportMessage(sink, nullptr, kMsgFileEmpty, nullptr, TaskModal(MessageIcon::kInformation), path);
  EXPECT_EQ(sink.messages.at(0).text, "File " + path + "\nis empty");
}

TEST(AllocLocal, GivesZeroFilledBlocks) {
  RecordingSink sink;
  LocalHeap heap;
  auto block = AllocLocal(sink, heap, 64);
  ASSERT_TRUE(block);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(block[i], std::byte{0});
  struct Record {
    int a;
    long b;
  };
  // The typed form must clear its memory as well; `a` is read without ever being assigned.
  auto record = AllocLocalObject<Record>(sink, heap);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->a, 0);
  EXPECT_TRUE(sink.messages.empty());
}

TEST(AllocLocal, InjectedFailureBeepsAndReportsMessage26) {
  RecordingSink sink;
  LocalHeap heap;
  {
    // The failure starts at the second allocation and lasts until the scope ends: 10 bytes
    // succeed, the next two requests fail, and the same 10 bytes succeed again afterwards.
    ScopedAllocFailure failure(heap, 2);
    EXPECT_TRUE(AllocLocal(sink, heap, 10));
    EXPECT_FALSE(AllocLocal(sink, heap, 1234));
    EXPECT_FALSE(AllocLocalObject<int>(sink, heap));
  }
  EXPECT_TRUE(AllocLocal(sink, heap, 10));
  // The beep comes before its message each time. The size is that of the failed request; the 4
  // bytes are one int.
  EXPECT_EQ(sink.events, (std::vector<std::string>{
                             "beep", "message:Cannot allocate 1234 bytes of\nlocal heap memory",
                             "beep", "message:Cannot allocate 4 bytes of\nlocal heap memory"}));
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
  EXPECT_EQ(sink.beeps.size(), 2u);
}

}  // namespace
}  // namespace lw
