/*
 * Checks two ways of naming damaged entries that were left out: in turns on a single message row,
 * and wrapped over rows of their own. The caller keeps one DamageReport across calls, and with
 * nothing new to name no key is asked for.
 */
#include "map/console/left_out_entries.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_fakes.h"

namespace orv::console {
namespace {

TEST(ShowLeftOutOnMessageRow, NamesEachEntryOnceAndKeepsToColumn79) {
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  database::DamageReport damage;
  int keys = 0;
  // Stands in for the keyboard, so the count tells how many turns the row took.
  const KeyWait wait = [&] {
    ++keys;
    return platform::Key::Enter();
  };
  ShowLeftOutOnMessageRow(console, 25, damage, wait);
  EXPECT_EQ(keys, 0);  // nothing left out: no key

  // A long name: the sentence takes two turns of the row, each waiting for a key.
  const std::string name(40, 'D');
  // In the wording the next test shows, the sentence has 11 + 40 + 33 = 84 characters, five more
  // than the row may hold.
  damage.Add(database::DamagedEntry(name, 2, "WHY"));
  ShowLeftOutOnMessageRow(console, 25, damage, wait);
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(fx.display.RowText(25), "");
  EXPECT_EQ(fx.display.RowText(24), "");  // nothing scrolled

  damage.Add(database::DamagedEntry(name, 2, "WHY"));
  ShowLeftOutOnMessageRow(console, 25, damage, wait);
  EXPECT_EQ(keys, 2);  // the same entry again: already named
}

TEST(ShowLeftOutEntries, NamesThemOnTheirOwnRowsAndWaitsForAKey) {
  orv::testing::FakeConsole fx;
  platform::Console console = fx.console();
  fx.keys.Type("xy");
  // Leaves the cursor behind text on row 1, so the report has to begin on row 2.
  fx.display.Print("OUTPUT DATA BASE HAS  5  ENTRIES");
  database::DamageReport damage;
  ShowLeftOutEntries(console, damage);
  EXPECT_EQ(fx.keys.remaining(), 2U);
  damage.Add(database::DamagedEntry("MAP", 3, "IT HOLDS RECORDS 8 TO 50 OF MAP.LSF, WHICH HAS 11"));
  ShowLeftOutEntries(console, damage);
  EXPECT_EQ(fx.keys.remaining(), 1U);
  // This part is exactly 80 characters, the full width; the rest must still land on the very next
  // row, with no blank row between.
  EXPECT_EQ(fx.display.RowText(2),
            "ENTRY 3 OF MAP IS DAMAGED AND WAS LEFT OUT: IT HOLDS RECORDS 8 TO 50 OF MAP.LSF,");
  EXPECT_EQ(fx.display.RowText(3), "WHICH HAS 11");
  EXPECT_EQ(fx.display.RowText(4), "HIT ANY KEY TO CONTINUE");
}

}  // namespace
}  // namespace orv::console
