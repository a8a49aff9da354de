/*
 * Checks the table that maps a file type such as .c to listing attributes, looking at function
 * results as well as the raw slots in entries. A store gives 1 when it replaced an entry, and a
 * lookup gives 1 when it found one; a miss fills in the defaults instead. New keys take a freed
 * slot before an unused one, and a full table grows by 32 slots through table.growth, where a
 * scoped failure can be planted. Each test builds its own tables and sinks, and the last one holds
 * the batch store to what single stores leave.
 */
#include "attributes/type_attributes_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "attributes/table_growth.h"
#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::RecordingSink;

// Starts from the defaults so that the other fields hold set values and entries differ in tab_size
// alone, which the tests use to tell them apart.
ListingAttributes WithTabSize(std::int16_t tab_size) {
  ListingAttributes a;
  SetDefaultAttributes(a);
  a.tab_size = tab_size;
  return a;
}

std::string Key(int i) {
  return "." + std::to_string(i);
}

TEST(TypeAttributesTable, LookupWithoutAnEntryGivesTheDefaults) {
  RecordingSink sink;
  TypeAttributesTable table;
  // The 3 differs from the default of 8, so the checks below fail if a miss leaves the caller's
  // struct untouched.
  ListingAttributes a = WithTabSize(3), defaults;
  SetDefaultAttributes(defaults);
  EXPECT_EQ(LookupTypeAttributes(table, ".c", a), 0);
  EXPECT_EQ(a.tab_size, defaults.tab_size);
  EXPECT_EQ(a.flags, defaults.flags);
  EXPECT_EQ(table.capacity(), 0u);

  StoreTypeAttributes(sink, table, ".h", WithTabSize(4));
  a = WithTabSize(3);
  EXPECT_EQ(LookupTypeAttributes(table, ".c", a), 0);
  EXPECT_EQ(a.tab_size, 8);
}

TEST(TypeAttributesTable, StoresReplacesAndComparesExactly) {
  RecordingSink sink;
  TypeAttributesTable table;
  EXPECT_EQ(StoreTypeAttributes(sink, table, ".c", WithTabSize(4)), 0);
  // Keys compare with case, so .C is a new entry in slot 1 and not a replacement of .c in slot 0.
  EXPECT_EQ(StoreTypeAttributes(sink, table, ".C", WithTabSize(2)), 0);
  EXPECT_EQ(StoreTypeAttributes(sink, table, ".c", WithTabSize(6)), 1);
  EXPECT_EQ(table.entries[0].key, ".c");
  EXPECT_EQ(table.entries[0].attributes.tab_size, 6);
  EXPECT_EQ(table.entries[1].key, ".C");
  ListingAttributes a;
  EXPECT_EQ(LookupTypeAttributes(table, ".c", a), 1);
  EXPECT_EQ(a.tab_size, 6);
  EXPECT_EQ(LookupTypeAttributes(table, ".C", a), 1);
  EXPECT_EQ(a.tab_size, 2);
  EXPECT_EQ(table.formatting_changed, 0);
}

TEST(TypeAttributesTable, GrowsByThirtyTwo) {
  RecordingSink sink;
  TypeAttributesTable table;
  // Keys .0 to .31 fill the first 32 slots exactly; the next new key forces a growth and lands at
  // index 32.
  for (int i = 0; i < 32; ++i) StoreTypeAttributes(sink, table, Key(i), WithTabSize(4));
  EXPECT_EQ(table.capacity(), 32u);
  StoreTypeAttributes(sink, table, ".new", WithTabSize(5));
  EXPECT_EQ(table.capacity(), 64u);
  EXPECT_EQ(table.entries[32].key, ".new");
}

TEST(TypeAttributesTable, ADeletedSlotIsTakenByTheNextNewKey) {
  RecordingSink sink;
  TypeAttributesTable table;
  for (const char* key : {".a", ".b", ".c"}) StoreTypeAttributes(sink, table, key, WithTabSize(4));
  EXPECT_EQ(DeleteTypeAttributes(table, ".b"), 1);
  EXPECT_EQ(DeleteTypeAttributes(table, ".b"), 0);
  EXPECT_EQ(DeleteTypeAttributes(table, ".zz"), 0);
  ListingAttributes a;
  EXPECT_EQ(LookupTypeAttributes(table, ".b", a), 0);
  // The only hole is slot 1, left by .b, so .d goes there and not to slot 3 after .c.
  StoreTypeAttributes(sink, table, ".d", WithTabSize(7));
  EXPECT_EQ(table.entries[1].key, ".d");
  EXPECT_EQ(table.entries[1].attributes.tab_size, 7);
}

TEST(TypeAttributesTable, NoMemoryShowsMessageFiveAndStoresNothing) {
  RecordingSink sink;
  TypeAttributesTable table;
  {
    ScopedTableGrowthFailure failure(table.growth, 1);
    // The 0 is also what a new entry gives, so only the message and the unchanged capacity show
    // that nothing was stored.
    EXPECT_EQ(StoreTypeAttributes(sink, table, ".c", WithTabSize(4)), 0);
  }
  EXPECT_EQ(table.capacity(), 0u);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot get memory\nfor formatting data");
  EXPECT_EQ(sink.messages[0].caption, std::nullopt);
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kInformation));
  EXPECT_TRUE(sink.beeps.empty());

  for (int i = 0; i < 32; ++i) StoreTypeAttributes(sink, table, Key(i), WithTabSize(4));
  // Planted after the table is full: the loop above needed a growth that works, and the failure of
  // the inner block ended with it.
  ScopedTableGrowthFailure failure(table.growth, 1);
  EXPECT_EQ(StoreTypeAttributes(sink, table, ".new", WithTabSize(4)), 0);
  EXPECT_EQ(table.capacity(), 32u);
  EXPECT_EQ(sink.messages.size(), 2u);
  ListingAttributes a;
  EXPECT_EQ(LookupTypeAttributes(table, ".new", a), 0);
}

// A run of stores in one call gives the table, results and messages that
// the same stores one by one give: replaced entries, holes taken first,
// growth by 32, and a growth that fails.
TEST(TypeAttributesTable, StoringInOrderEqualsStoringOneByOne) {
  std::vector<TypeRecord> records;
  // Keys repeat after 70 records, so records 70 to 99 replace .0 to .29. The tab size shifts as
  // well: .0 is stored with 2 and later with 12, which shows whether the last store won.
  for (int i = 0; i < 100; ++i) records.push_back({Key(i % 70), WithTabSize(2 + i % 15)});
  records.push_back({"", WithTabSize(3)});
  records.push_back({".b", WithTabSize(9)});
  // 0 plants no failure. With 2, the growth from 32 to 64 slots works and the one from 64 to 96
  // fails.
  for (long failing_growth : {0L, 2L}) {
    SCOPED_TRACE(failing_growth);
    // Gives both runs the same start: .a in slot 0, .c in slot 2, and holes in slots 1 and 3 for
    // the first new keys.
    auto start = [] {
      RecordingSink quiet;
      TypeAttributesTable table;
      for (const char* key : {".a", ".b", ".c", ".d"})
        StoreTypeAttributes(quiet, table, key, WithTabSize(4));
      DeleteTypeAttributes(table, ".b");
      DeleteTypeAttributes(table, ".d");
      return table;
    };
    TypeAttributesTable one_by_one = start();
    TypeAttributesTable in_order = start();
    RecordingSink sink;
    {
      std::optional<ScopedTableGrowthFailure> failure;
      if (failing_growth) failure.emplace(one_by_one.growth, failing_growth);
      for (const TypeRecord& record : records) {
        StoreTypeAttributes(sink, one_by_one, record.key, record.attributes);
      }
    }
    // Both runs report to the same sink, so the count is taken here and must have doubled after
    // the second run.
    const std::size_t messages = sink.messages.size();
    {
      std::optional<ScopedTableGrowthFailure> failure;
      if (failing_growth) failure.emplace(in_order.growth, failing_growth);
      StoreTypeAttributesInOrder(sink, in_order, records);
    }
    EXPECT_EQ(sink.messages.size(), 2 * messages);
    // Must stop the test on a mismatch, since the loop indexes both tables up to one capacity.
    ASSERT_EQ(in_order.capacity(), one_by_one.capacity());
    for (std::size_t i = 0; i < in_order.capacity(); ++i) {
      EXPECT_EQ(in_order.entries[i].key, one_by_one.entries[i].key) << i;
      EXPECT_EQ(in_order.entries[i].attributes.tab_size, one_by_one.entries[i].attributes.tab_size)
          << i;
    }
  }
}

}  // namespace
}  // namespace lw
