/*
 * Drives the delete, recover and change items of the main menu with scripted keys, then checks the
 * index records on disk and the text left on the screen. Each test adds its keys to those the
 * fixture has queued to open the map, so its own begin at the menu. A run returns 0 when choice 10
 * ends the program and nullopt when the keys run out at a question, which leaves that question on
 * the screen to be compared.
 */
#include <gtest/gtest.h>

#include "orvane_fixture.h"

namespace orv::orvane {
namespace {

using database::IndexEntryRecord;

class EntryEditTest : public OrvaneTest {
 protected:
  void SetUp() override {
    OrvaneTest::SetUp();
    // Entries 1 to 4 of codes 5, 5, 9, 5 with two points each; entry 2 deleted.
    MakeCartesian("MAP", {5, 5, 9, 5}, {2});
    fake.keys.Type("2\rMAP\r ");  // open it and leave the corner screen
  }
};

TEST_F(EntryEditTest, DeleteMarksTheEntryAndRefusesOthers) {
  fake.keys.Type("4\r3\r3\r\r-2\r\r7\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(EntryOf("MAP", 3), (IndexEntryRecord{-10, -11, 9, 3, 0}));
  EXPECT_EQ(Screen(),
            "ENTRY # TO DELETE (0 TO QUIT):\n"
            "? 3\n"
            "ENTRY # TO DELETE (0 TO QUIT):\n"
            "? 3\n"
            "ENTRY ALREADY DELETED - PRESS ENTER TO CONTINUE? ENTRY # TO DELETE (0 TO QUIT):\n"
            "? -2\n"
            "OUT OF RANGE - HIT ENTER TO CONTINUE?\n"
            "ENTRY # TO DELETE (0 TO QUIT):\n"
            "? 7\n"
            "OUT OF RANGE - HIT ENTER TO CONTINUE?");
  fake.keys.Type("\r0\r10\r");
}

TEST_F(EntryEditTest, AFractionalNumberNamesTheEntryOfItsRoundedRecord) {
  // Record = number + 1 rounded, halves to even: 1.5 -> record 2 (entry 1), 2.5 -> record 4
  // (entry 3), 3.5 -> record 4 (entry 3 again, recovered).
  fake.keys.Type("4\r1.5\r2.5\r0\r5\r3.5\r0\r10\r");
  EXPECT_EQ(RunOrvane(), 0);
  // Entry 2 keeps the deletion from SetUp: 1.5 + 1 = 2.5 goes to record 2, where rounding halves
  // up would have reached entry 2 in record 3.
  EXPECT_EQ(IndexOf("MAP"),
            (std::vector<IndexEntryRecord>{
                {-6, -7, 5, 1, 0}, {-8, -9, 5, 2, 0}, {10, 11, 9, 3, 0}, {12, 13, 5, 4, 0}}));
}

TEST_F(EntryEditTest, RecoverRestoresTheRecordNumbersExactly) {
  fake.keys.Type("5\r1\r2\r5\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(EntryOf("MAP", 2), (IndexEntryRecord{8, 9, 5, 2, 0}));
  EXPECT_EQ(Screen(),
            "ENTER ENTRY # TO RECOVER (0 TO QUIT): ? 1\n"
            "NOT DELETED\n"
            "ENTER ENTRY # TO RECOVER (0 TO QUIT): ? 2\n"
            "ENTER ENTRY # TO RECOVER (0 TO QUIT): ? 5\n"
            "OUT OF RANGE\n"
            "ENTER ENTRY # TO RECOVER (0 TO QUIT): ?");
}

TEST_F(EntryEditTest, GlobalChangeReachesDeletedEntriesToo) {
  // The second change selects by code 7, which the first has just written, so it reaches the same
  // entries 1, 2 and 4. Entry 2 stays deleted, its record numbers still negative.
  fake.keys.Type("6\ry\r5\rCODE\r7\rY\r7\rp1\r-4\rq\r10\r");
  EXPECT_EQ(RunOrvane(), 0);
  EXPECT_EQ(IndexOf("MAP"),
            (std::vector<IndexEntryRecord>{
                {6, 7, 7, -4, 0}, {-8, -9, 7, -4, 0}, {10, 11, 9, 3, 0}, {12, 13, 7, -4, 0}}));
}

TEST_F(EntryEditTest, GlobalChangeRefusesCodeZeroAndUnknownFields) {
  fake.keys.Type("6\rY\r5\rcode\r0\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(fake.clock.pauses, std::vector<double>{1.0});
  EXPECT_TRUE(Screen().ends_with("ENTER NEW CODE: 0\nINVALID CODE\nENTER NEW CODE:")) << Screen();

  // The first run stopped for want of keys at the new code, so the second has to open the map
  // again before it can try an unknown field.
  fake.keys.Type("2\rMAP\r 6\rY\r5\rP3\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(Screen(), "Global Change?(y/N/q):");  // the refusal is cleared at once
  EXPECT_EQ(EntryOf("MAP", 1), (IndexEntryRecord{6, 7, 5, 1, 0}));
}

TEST_F(EntryEditTest, OneEntryShowsItsOldValuesAndTakesNewOnes) {
  // The empty answer to the global question counts as no. Entry 9 and code 0 are each refused and
  // asked again without leaving the item.
  fake.keys.Type("6\r\r9\r4\r0,1,1\r8,2.5,3\r");
  EXPECT_EQ(RunOrvane(), std::nullopt);
  EXPECT_EQ(EntryOf("MAP", 4), (IndexEntryRecord{12, 13, 8, 2.5F, 3}));
  EXPECT_EQ(Screen(),
            "Global Change?(y/N/q):\n"
            "ENTER ENTRY # TO BE CHANGED (0 TO QUIT): 9\n"
            "OUT OF RANGE\n"
            "ENTER ENTRY # TO BE CHANGED (0 TO QUIT): 4\n"
            "OLD PARAMETERS=  5  4  0\n"
            "ENTER NEW VALUES(LCODE,PARA1,PARA2)\n"
            "? 0,1,1\n"
            "INVALID CODE\n"
            "ENTER NEW VALUES(LCODE,PARA1,PARA2)\n"
            "? 8,2.5,3\n"
            "ENTER ENTRY # TO BE CHANGED (0 TO QUIT):");
  EXPECT_EQ(fake.speaker.tones.size(), 2u);
}

}  // namespace
}  // namespace orv::orvane
