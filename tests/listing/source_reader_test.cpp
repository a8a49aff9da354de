// The source reader: bytes, put-back, seeks and the line rule of SkipToLine.
#include "listing/source_reader.h"

#include <gmock/gmock.h>

#include "listing_fixture.h"

namespace lw::testing {
namespace {

class SourceReaderTest : public ListingTest {
 protected:
  SourceReaderTest() {
    reader.opener = opener;
    reader.sink = &sink;
  }
  ~SourceReaderTest() override { CloseSource(reader); }
  void Open(const std::string& content) {
    AddFile("/f", content);
    ASSERT_EQ(OpenSource(reader, "/f"), static_cast<std::int64_t>(content.size()));
  }

  SourceReader reader;
};

TEST_F(SourceReaderTest, GivesBytesPutsBackAndEnds) {
  Open("a\xff");
  EXPECT_EQ(NextSourceByte(reader), 'a');
  EXPECT_EQ(NextSourceByte(reader), 0xFF);
  PutBackSourceByte(reader);
  EXPECT_EQ(ByteWasPutBack(reader), 1);
  EXPECT_EQ(SourcePosition(reader), 1);
  EXPECT_EQ(NextSourceByte(reader), 0xFF);
  EXPECT_EQ(ByteWasPutBack(reader), 0);
  EXPECT_EQ(NextSourceByte(reader), -1);
  EXPECT_EQ(SourceUpdated(reader), kUpdatedTime);
}

TEST_F(SourceReaderTest, ReadsAcrossBufferRefillsAndSeeks) {
  std::string content;
  for (int i = 0; i < 10000; ++i) content += static_cast<char>('a' + i % 26);
  Open(content);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(NextSourceByte(reader), content[i]);
  PutBackSourceByte(reader);
  ASSERT_EQ(SeekSource(reader, 9998), 1);
  EXPECT_EQ(ByteWasPutBack(reader), 0);  // the seek dropped the byte put back
  EXPECT_EQ(NextSourceByte(reader), content[9998]);
  EXPECT_EQ(NextSourceByte(reader), content[9999]);
  EXPECT_EQ(NextSourceByte(reader), -1);
}

TEST_F(SourceReaderTest, FailedSeekIsReportedAndLeavesTheReader) {
  seam.fail_seek_from = 1;
  Open("abc");
  NextSourceByte(reader);
  EXPECT_EQ(SeekSource(reader, 2), 0);
  EXPECT_THAT(sink.texts(), ::testing::ElementsAre("File seek to 2 failed"));
  EXPECT_EQ(NextSourceByte(reader), 'b');
}

TEST_F(SourceReaderTest, StatusFailureIsReported) {
  reader.opener = [](const std::string&, files::OpenFailure&) {
    struct NoStatus final : files::SourceFile {
      std::int64_t Read(std::span<unsigned char>) override { return 0; }
      std::int64_t Seek(std::int64_t offset) override { return offset; }
      int Status(std::int64_t&, std::time_t&) override { return 0; }
    };
    return std::make_unique<NoStatus>();
  };
  EXPECT_EQ(OpenSource(reader, "/dev/thing"), -1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot get file status information\nfor /dev/thing");
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
}

struct SkipCase {
  std::string content;
  int line;
  int result;
  int next;  // the byte the reader then gives
};

class SkipToLineTest : public SourceReaderTest, public ::testing::WithParamInterface<SkipCase> {};

// A line is in the file when a byte of it is: past the line end of the
// last line no line begins.
TEST_P(SkipToLineTest, CountsLinesEndedByLineFeeds) {
  const SkipCase& c = GetParam();
  Open(c.content);
  EXPECT_EQ(SkipToLine(reader, c.line), c.result);
  EXPECT_EQ(ByteWasPutBack(reader), 0);
  EXPECT_EQ(NextSourceByte(reader), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SkipToLineTest,
    ::testing::Values(SkipCase{"a\r\nb", 1, 1, 'a'}, SkipCase{"a\r\r\nb", 2, 1, 'b'},
                      SkipCase{"a\rb\nc", 2, 1, 'c'}, SkipCase{"a\nb\nc\n", 2, 1, 'b'},
                      SkipCase{"a\nb\nc\n", 4, 0, -1}, SkipCase{"a\nb\nc\n", 5, 0, -1},
                      SkipCase{"a\r\nb\r\nc", 3, 1, 'c'}, SkipCase{"a\r\nb\r\nc", 4, 0, -1},
                      SkipCase{"a\r\nb", 0, 0, -1}));

}  // namespace
}  // namespace lw::testing
