/*
 * Checks that an early end and a device failure both surface as a ConfigFileError that tells how
 * far reading got. CountedItems wraps an ItemReader and keeps one count across its String, Single
 * and Int16 reads. At the end of the file a callback words the message from that count.
 */
#include "map/formats/config_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/formats/config_files.h"
#include "platform/errors.h"

namespace orv::formats {
namespace {

/// Hands out its bytes, then fails as a device that stops answering.
class FailingSource final : public platform::ByteSource {
 public:
  explicit FailingSource(std::string bytes) : bytes_(std::move(bytes)) {}
  int Peek() override {
    if (position_ == bytes_.size())
      throw platform::DeviceError(platform::ErrorNumber::kDeviceIo, "THE DEVICE STOPPED");
    return static_cast<unsigned char>(bytes_[position_]);
  }
  int Get() override {
    // Going through Peek makes both calls fail alike once the bytes run out, and position_ moves
    // only past a byte that was there.
    const int c = Peek();
    ++position_;
    return c;
  }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

CountedItems::EndMessage CountingEnd() {
  return [](int count) { return std::vector<std::string>{"ENDS AFTER " + std::to_string(count)}; };
}

TEST(CountedItems, AFileThatEndsEarlyIsToldHowManyItemsItHad) {
  text::StringSource source("DEVICE,2.5\r\n7\r\n");
  text::ItemReader reader(source, "THE FILE");
  CountedItems items(reader, "THE FILE", CountingEnd());
  EXPECT_EQ(items.String(), "DEVICE");
  EXPECT_EQ(items.Single(), 2.5F);
  EXPECT_EQ(items.Int16(), 7);
  try {
    items.Single();
    FAIL() << "read past the end";
  } catch (const ConfigFileError& error) {
    EXPECT_EQ(error.lines(), std::vector<std::string>{"ENDS AFTER 3"});
  }
}

TEST(CountedItems, AFailedReadNamesTheItemTheFileAndTheReason) {
  // The comma after the 2 lets the second item end before the source fails. Without it, looking
  // for the end of the 2 would already throw.
  FailingSource source("1,2,");
  text::ItemReader reader(source, "THE FILE");
  CountedItems items(reader, "THE FILE", CountingEnd());
  items.Int16();
  items.Int16();
  try {
    items.Int16();
    FAIL() << "the device failed";
  } catch (const ConfigFileError& error) {
    EXPECT_EQ(error.lines(), (std::vector<std::string>{"ERROR 57 READING ITEM 3 OF THE FILE",
                                                       "THE DEVICE STOPPED"}));
  }
}

}  // namespace
}  // namespace orv::formats
