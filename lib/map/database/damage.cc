/*
 * Walks the entries of a map data base and keeps account of the damaged ones it passes over.
 * EntryRange's iterator checks each selected live entry, hands a damaged one to the DamageReport
 * and goes on to the next. The report later turns what it gathered into sentences, one for each
 * data base, either in full or only for what was added since the last taking.
 */
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "map/database/map_data_base.h"

namespace orv::database {

namespace {

/// A list a message row can hold: the first numbers, then how many more there are.
constexpr std::size_t kNumbersNamed = 6;

// Two numbers give "3 AND 7". Eight give the first six parted by commas, then " AND 2 MORE"; the
// inner " AND " is used only when no number is left over.
std::string NumberList(const std::vector<std::int32_t>& numbers) {
  const std::size_t named = std::min(numbers.size(), kNumbersNamed);
  std::string list;
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0)
      list += i + 1 == named && named == numbers.size() ? " AND " : ", ";
    list += std::to_string(numbers[i]);
  }
  if (named < numbers.size())
    list += " AND " + std::to_string(numbers.size() - named) + " MORE";
  return list;
}

}  // namespace

// The base class is initialized first, so its message is built from `reason` before the move
// empties it.
DamagedEntry::DamagedEntry(const std::string& name, std::int32_t number, std::string reason)
    : DataBaseError(name,
                    "ENTRY " + std::to_string(number) + " OF " + name + " IS DAMAGED: " + reason),
      number_(number),
      reason_(std::move(reason)) {}

void DamageReport::Add(const DamagedEntry& entry) {
  // An entry is known by its number and data base together, so repeated walks add it once and the
  // first reason stays.
  const bool known = std::ranges::any_of(entries_, [&](const Passed& passed) {
    return passed.number == entry.number() && passed.dataBase == entry.name();
  });
  if (!known)
    entries_.push_back({entry.name(), entry.number(), entry.reason()});
}

// `from` must not exceed the number of entries, as subspan requires. Data bases come in the order
// in which they first appear in the part taken.
std::vector<std::string> DamageReport::Sentences(bool withReasons, std::size_t from) const {
  const auto taken = std::span(entries_).subspan(from);
  std::vector<std::string> dataBases;
  for (const Passed& passed : taken) {
    if (std::ranges::find(dataBases, passed.dataBase) == dataBases.end())
      dataBases.push_back(passed.dataBase);
  }
  std::vector<std::string> sentences;
  for (const std::string& name : dataBases) {
    std::vector<std::int32_t> numbers;
    // Ends at the last match, which is the sole one where it is used below.
    const Passed* one = nullptr;
    for (const Passed& passed : taken) {
      if (passed.dataBase == name) {
        numbers.push_back(passed.number);
        one = &passed;
      }
    }
    if (numbers.size() == 1) {
      sentences.push_back("ENTRY " + std::to_string(one->number) + " OF " + name +
                          " IS DAMAGED AND WAS LEFT OUT" + (withReasons ? ": " + one->reason : ""));
    } else {
      sentences.push_back(
          "ENTRIES " + NumberList(numbers) + " OF " + name + " ARE DAMAGED AND WERE LEFT OUT" +
          (withReasons ? ": THEIR RECORDS NAME NO POINTS OF " + name + ".LSF" : ""));
    }
  }
  return sentences;
}

std::vector<std::string> DamageReport::Messages() const {
  return Sentences(true);
}

std::vector<std::string> DamageReport::Summaries() const {
  return Sentences(false);
}

std::vector<std::string> DamageReport::TakeNewSummaries() {
  // With shown_ at 2 and five entries, this tells of the last three and sets shown_ to 5; a second
  // call then returns nothing. shown_ must move only after the sentences are made.
  std::vector<std::string> sentences = Sentences(false, shown_);
  shown_ = entries_.size();
  return sentences;
}

EntryRange::EntryRange(const MapDataBase& dataBase, DamageReport& damage, EntryWalk walk)
    : dataBase_(dataBase), damage_(damage), walk_(std::move(walk)) {
  if (!dataBase.header_)
    throw std::logic_error("the entries of a data base whose header was not read");
  count_ = dataBase.header_->index.entryCount;
  // Records past the end of the index read as entries never written: a walk of the live
  // entries need not read them, however many a damaged header counts.
  if (walk_.take == EntryTake::kLive) {
    // One index record is not counted as an entry: 41 records hold at most 40, so a header count
    // of 60000 becomes 40, and a backward walk starts at 40.
    const std::uint64_t written = dataBase.indexRecords_ > 0 ? dataBase.indexRecords_ - 1 : 0;
    count_ = static_cast<std::int32_t>(
        std::min<std::uint64_t>(written, static_cast<std::uint64_t>(count_)));
  }
  next_ = walk_.order == EntryOrder::kFirstToLast ? 1 : count_;
}

// The position next_ belongs to the range, not the iterator, so iterators over one range share a
// single pass.
void EntryRange::Iterator::Advance() {
  EntryRange& range = *range_;
  const std::int32_t step = range.walk_.order == EntryOrder::kFirstToLast ? 1 : -1;
  for (; range.next_ >= 1 && range.next_ <= range.count_; range.next_ += step) {
    const std::int32_t n = range.next_;
    // Called before the entry is read, so it also gets the numbers of entries that are then
    // skipped.
    if (range.walk_.visiting)
      range.walk_.visiting(n);
    IndexEntry entry = range.dataBase_.ReadIndexEntry(n);
    // Selection comes before the damage check, so damage in an unselected entry is not reported.
    if (range.walk_.selected && !range.walk_.selected(entry.record))
      continue;
    if (entry.record.isLive()) {
      if (std::optional<DamagedEntry> damage = range.dataBase_.DamageOf(entry)) {
        range.damage_.Add(*damage);
        continue;
      }
    } else if (range.walk_.take == EntryTake::kLive) {
      continue;
    }
    entry_ = entry;
    // The return bypasses the loop's own step; without this one the next call would yield the same
    // entry again.
    range.next_ += step;
    return;
  }
  // A null range_ marks the end of the walk.
  range_ = nullptr;
}

}  // namespace orv::database
