/*
 * Exercises the table that holds per-file listing overrides, directly and without a dialog.
 * Storing with slot -1 takes the lowest free slot and returns its number, growing the table by 32
 * slots when it is full; storing with a slot number rewrites that slot. Releasing the last used
 * slot empties the table again. Failures return -1 and show up in the recording sink as messages,
 * so the tests compare return values, capacity, used count and sink together.
 */
#include "attributes/file_attributes_table.h"

#include <gtest/gtest.h>

#include "attributes/table_growth.h"
#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::RecordingSink;

// Sets the hex dump flag but not the in-use flag, so an in-use flag read back later must have been
// added by the store.
ListingAttributes Override(std::int16_t tab_size) {
  ListingAttributes a;
  SetDefaultAttributes(a);
  a.flags = ATTR_HEX_DUMP;
  a.tab_size = tab_size;
  return a;
}

TEST(FileAttributesTable, FirstOverrideMakesThirtyTwoSlotsAndGrowsByThirtyTwo) {
  RecordingSink sink;
  FileAttributesTable table;
  EXPECT_EQ(PutFileOverride(sink, table, -1, Override(4)), 0);
  EXPECT_EQ(table.capacity(), 32u);
  for (int i = 1; i < 32; ++i) EXPECT_EQ(PutFileOverride(sink, table, -1, Override(4)), i);
  EXPECT_EQ(table.capacity(), 32u);
  // Slots 0 to 31 fill the first block, so the 33rd store is the one that doubles the capacity to
  // 64.
  EXPECT_EQ(PutFileOverride(sink, table, -1, Override(4)), 32);
  EXPECT_EQ(table.capacity(), 64u);
  EXPECT_EQ(table.used_count, 33);
}

TEST(FileAttributesTable, StoresMarkedInUseAndReadsBack) {
  RecordingSink sink;
  FileAttributesTable table;
  int slot = PutFileOverride(sink, table, -1, Override(5));
  ListingAttributes a;
  GetFileOverride(table, slot, a);
  EXPECT_EQ(a.flags, ATTR_HEX_DUMP | ATTR_IN_USE);
  EXPECT_EQ(a.tab_size, 5);
}

TEST(FileAttributesTable, ReleasingTheLastOverrideReleasesTheTable) {
  RecordingSink sink;
  FileAttributesTable table;
  PutFileOverride(sink, table, -1, Override(4));
  ReleaseFileOverride(table, 0);
  EXPECT_EQ(table.capacity(), 0u);
  EXPECT_EQ(table.used_count, 0);
  EXPECT_EQ(PutFileOverride(sink, table, -1, Override(4)), 0);
  EXPECT_EQ(table.capacity(), 32u);
}

TEST(FileAttributesTable, ReusesTheLowestReleasedSlot) {
  RecordingSink sink;
  FileAttributesTable table;
  for (int i = 0; i < 6; ++i) PutFileOverride(sink, table, -1, Override(4));
  ReleaseFileOverride(table, 3);
  ReleaseFileOverride(table, 3);  // twice: the second finds it free already
  // Two releases of slot 3 lower the count once, from 6 to 5. Counting twice would let the table
  // be emptied while slots are still in use.
  EXPECT_EQ(table.used_count, 5);
  EXPECT_EQ(PutFileOverride(sink, table, -1, Override(4)), 3);
  EXPECT_EQ(table.used_count, 6);
}

TEST(FileAttributesTable, RewritingAnOverrideKeepsTheCount) {
  RecordingSink sink;
  FileAttributesTable table;
  PutFileOverride(sink, table, -1, Override(4));
  PutFileOverride(sink, table, -1, Override(4));
  EXPECT_EQ(PutFileOverride(sink, table, 1, Override(9)), 1);
  EXPECT_EQ(table.used_count, 2);
  ListingAttributes a;
  GetFileOverride(table, 1, a);
  EXPECT_EQ(a.tab_size, 9);
  // Slot 40 lies beyond the 32 there are, so the store is refused rather than growing the table to
  // reach it.
  EXPECT_EQ(PutFileOverride(sink, table, 40, Override(9)), -1);
}

TEST(FileAttributesTable, NoMemoryShowsMessageThirtyOne) {
  RecordingSink sink;
  FileAttributesTable table;
  {
    ScopedTableGrowthFailure failure(table.growth, 1);
    EXPECT_EQ(PutFileOverride(sink, table, -1, Override(4)), -1);
  }
  EXPECT_EQ(table.capacity(), 0u);
  EXPECT_EQ(table.used_count, 0);
  // Fills all 32 slots so that the next store has to grow. When that fails, the existing slots and
  // the count must stay as they were.
  for (int i = 0; i < 32; ++i) PutFileOverride(sink, table, -1, Override(4));
  {
    ScopedTableGrowthFailure failure(table.growth, 1);
    EXPECT_EQ(PutFileOverride(sink, table, -1, Override(4)), -1);
  }
  EXPECT_EQ(table.capacity(), 32u);
  EXPECT_EQ(table.used_count, 32);
  ASSERT_EQ(sink.messages.size(), 2u);
  for (const auto& m : sink.messages) {
    EXPECT_EQ(m.text, "Cannot allocate memory for\nFile Attributes Table");
    EXPECT_EQ(m.caption, std::nullopt);
    EXPECT_EQ(m.style, TaskModal(MessageIcon::kInformation));
  }
  EXPECT_TRUE(sink.beeps.empty());
}

TEST(FileAttributesTable, AFullTableAtTheTagLimitShowsMessageThirty) {
  RecordingSink sink;
  FileAttributesTable table;
  // The low half of a tag can number slots 0 to 65535, so 65536 records are the limit. The next
  // store must fail with the table left full.
  for (std::size_t i = 0; i < kMaxFileSlots; ++i) PutFileOverride(sink, table, -1, Override(4));
  ASSERT_EQ(table.capacity(), kMaxFileSlots);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(PutFileOverride(sink, table, -1, Override(4)), -1);
  EXPECT_EQ(table.used_count, 65536);
  EXPECT_EQ(sink.events,
            (std::vector<std::string>{
                "beep", "message:System error : No free FA Table entry\nafter expansion"}));
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
}

TEST(OverrideTag, HighHalfOneLowHalfSlot) {
  EXPECT_EQ(MakeOverrideTag(0), 0x10000u);
  EXPECT_EQ(MakeOverrideTag(65535), 0x1FFFFu);
  EXPECT_TRUE(HasOverride(0x10003u));
  // Any nonzero high half counts as an override, not just 1; the low half alone, even 0xFFFF, does
  // not.
  EXPECT_TRUE(HasOverride(0x20003u));
  EXPECT_FALSE(HasOverride(0u));
  EXPECT_FALSE(HasOverride(0xFFFFu));
  EXPECT_EQ(OverrideSlot(0x10003u), 3);
}

}  // namespace
}  // namespace lw
